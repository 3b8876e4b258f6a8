/*
 * Spreads a word list over a fixed set of text slots, one page at a time. show() replaces the list
 * and returns to the first page, and the two page operations step within bounds. A change of list
 * or page ends in draw_page(), which sets slots, label and buttons from words_ and page_.
 */
#include "bonus/bonus_pages.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"

namespace game {

int bonus_pages::pages() const {
  // At least 1, so an empty slot list cannot cause a division by zero.
  const int per = std::max(1, static_cast<int>(slots.size()));
  // Rounds up: 13 words in 6 slots give (13 + 5) / 6 = 3 pages; no words still give 1.
  return std::max(1, (static_cast<int>(words_.size()) + per - 1) / per);
}

void bonus_pages::show(std::vector<std::string> words) {
  words_ = std::move(words);
  page_ = 0;
  draw_page();
}

void bonus_pages::next_page() {
  if (page_ + 1 >= pages()) return;
  ++page_;
  draw_page();
}

void bonus_pages::prev_page() {
  if (page_ == 0) return;
  --page_;
  draw_page();
}

void bonus_pages::draw_page() {
  eng::Scene& s = scene();
  const std::size_t first = static_cast<std::size_t>(page_) * slots.size();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    eng::Text* t = slots[i].get(s);
    if (!t) continue;
    // False past the last word, so leftover slots are cleared and hidden.
    const bool used = first + i < words_.size();
    t->set_text(used ? words_[first + i] : std::string());
    t->object().set_active(used);
    // A slot's button (the scene binds it to the meaning card) carries the word it shows.
    if (eng::Button* b = t->object().get<eng::Button>(); b && used) b->bind(b->target(), b->op(), words_[first + i]);
  }
  if (eng::Text* none = none_text.get(s)) none->object().set_active(words_.empty());
  const bool paged = pages() > 1;
  if (eng::Text* label = page_label.get(s)) {
    label->set_text(std::to_string(page_ + 1) + "/" + std::to_string(pages()));
    label->object().set_active(paged);
  }
  if (eng::GameObject* prev = s.get(btn_prev)) prev->set_active(paged && page_ > 0);
  if (eng::GameObject* next = s.get(btn_next)) next->set_active(paged && page_ + 1 < pages());
}

eng::OpTable bonus_pages::ops() const {
  static const eng::OpEntry t[] = {
      eng::op<&bonus_pages::next_page>("next_page"),
      eng::op<&bonus_pages::prev_page>("prev_page"),
  };
  return t;
}

void bonus_pages::remap_refs(const eng::RefRemap& remap) {
  for (eng::Ref<eng::Text>& slot : slots) slot.id = remap(slot.id);
  // A reference member added later must be listed here too, or it keeps its old id.
  for (eng::ObjectId* id : {&none_text.id, &page_label.id, &btn_prev, &btn_next}) *id = remap(*id);
}

}  // namespace game
