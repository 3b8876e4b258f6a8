/*
 * Moves a hand picture along the wheel buttons that spell the first listed word. The methods share
 * path_: look_at_board() fills it when the first button changes, update() advances t_ and has
 * pose() place the hand while it is filled, and hide() empties it. Since board_ keeps the button
 * last looked at, a hand hidden by a press stays hidden until that button changes.
 */
#include "scene/hand_hint.h"

#include <algorithm>
#include <cmath>

#include "board/read_data.h"
#include "entry/controle_manager.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/text/utf8.h"
#include "platform/time/wait.h"

namespace game {

void hand_hint::update() {
  const read_Data* d = data.get(scene());
  if (!d) return;
  const eng::ObjectId first = d->_list_letters.empty() ? eng::ObjectId{} : d->_list_letters.front();
  if (!(first == board_)) {
    board_ = first;
    look_at_board();
  }
  if (path_.empty()) return;
  const controle_manager* c = entry.get(scene());
  if (c && !c->Letter_selected.empty()) {
    hide();
    return;
  }
  t_ += static_cast<float>(eng::kFrameSeconds);
  pose();
  scene().request_frame();
}

void hand_hint::look_at_board() {
  hide();
  const read_Data* d = data.get(scene());
  if (!d || d->playing_daily() || d->built_record() != 0 || d->word_list.empty()) return;
  // Each letter of the first word on its own button, as a player would spell it.
  const auto word = text::decode(d->word_list.front());
  if (!word) return;
  // A button serves one letter only, so a repeated letter goes on to the next free one: "ALL" over
  // the buttons L, A, L gives the path 1, 0, 2.
  std::vector<bool> used(d->_list_letters.size(), false);
  for (char32_t letter : *word) {
    std::size_t i = 0;
    for (; i < d->_list_letter.size() && i < used.size(); ++i) {
      const auto at = text::decode(d->_list_letter[i]);
      if (!used[i] && at && at->size() == 1 && (*at)[0] == letter) break;
    }
    // One letter without a free button drops the whole path; hide() has already made the hand
    // inactive.
    if (i >= used.size() || i >= d->_list_letter.size()) {
      path_.clear();
      return;
    }
    used[i] = true;
    path_.push_back(d->_list_letters[i]);
  }
  t_ = 0;
  if (eng::GameObject* h = scene().get(hand)) h->set_active(true);
  pose();
}

void hand_hint::hide() {
  path_.clear();
  if (eng::GameObject* h = scene().get(hand)) h->set_active(false);
}

void hand_hint::pose() {
  eng::Scene& s = scene();
  eng::GameObject* h = s.get(hand);
  if (!h || path_.empty()) return;
  // Three letters make two steps, 0.9 s of movement in a cycle of 1.5 s. At 0.675 s step is 1.5,
  // so the hand is halfway from the second letter to the third; from 0.9 s i and j are both the
  // last letter and it rests there.
  const float moving = kStepSeconds * static_cast<float>(path_.size() - 1);
  const float t = std::fmod(t_, moving + kRestSeconds);
  const float step = std::min(t, moving) / kStepSeconds;
  const std::size_t i = std::min(static_cast<std::size_t>(step), path_.size() - 1);
  const std::size_t j = std::min(i + 1, path_.size() - 1);
  const eng::GameObject *a = s.get(path_[i]), *b = s.get(path_[j]);
  if (!a || !b) return;
  const float u = step - static_cast<float>(i);
  const float e = u * u * (3 - 2 * u);  // eased from letter to letter
  h->set_position(a->position() + (b->position() - a->position()) * e + kFingertip);
}

void hand_hint::remap_refs(const eng::RefRemap& remap) {
  data.id = remap(data.id);
  entry.id = remap(entry.id);
  hand = remap(hand);
  board_ = remap(board_);
  for (eng::ObjectId& id : path_) id = remap(id);
}

}  // namespace game
