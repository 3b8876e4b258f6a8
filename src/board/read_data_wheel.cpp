// read_Data's letter wheel: building the ring of letter buttons from a level's letters and
// shuffling their labels.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "board/animation_cell.h"
#include "board/read_data.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/text/utf8.h"
#include "platform/ui/text.h"

namespace game {

namespace {
constexpr eng::Vec3 kOrigin{0, 0, 0};
constexpr float kSpinStepWait = 0.02f;  // seconds between two turns of a letter spin

// The ring's radius for `n` buttons of width `width`: the template's radius, or more where the
// neighbours' centres (a chord of 360/n degrees) would leave less than `gap` widths between them.
float ring_radius(int n, float base, float width, float gap) {
  if (n < 2) return base;
  const float chord_per_radius = 2 * std::sin(eng::kPi / static_cast<float>(n));
  return std::max(base, (1 + gap) * width / chord_per_radius);
}

eng::Text* label_of(eng::GameObject* button) {
  eng::GameObject* label = button ? button->child_object(0) : nullptr;
  return label ? label->get<eng::Text>() : nullptr;
}
}  // namespace

void read_Data::Genrate_Letter_circle(std::string word) {
  eng::Scene& s = scene();
  // A letter is a code point: "ÇAY" gives three buttons.
  std::vector<std::string> chars = text::letters(word);
  const int n = static_cast<int>(chars.size());
  if (n == 0) {
    log().line("Genrate_Letter_circle: no letters in \"" + word + "\"");
    return;
  }
  const float step = 360.0f / static_cast<float>(n);
  char text_step[32];
  std::snprintf(text_step, sizeof text_step, "%g", step);
  log().line(text_step);
  float angle = 0;
  float radius = -1;  // from the first button: the template's offset and width
  for (int i = 0; i < n; ++i) {
    eng::ObjectId holder_id = s.instantiate(letter, letter_parent, kOrigin, eng::Quat::identity());
    eng::GameObject* holder = s.get(holder_id);
    eng::GameObject* button = holder ? holder->child_object(0) : nullptr;
    eng::GameObject* label = button ? button->child_object(0) : nullptr;
    if (!label) {
      log().line("Genrate_Letter_circle: the letter template needs a button with a label");
      if (holder) s.remove(holder_id);
      return;
    }
    const eng::Vec3 off = button->local_position();
    const float base = std::sqrt(off.x * off.x + off.y * off.y);
    if (radius < 0) radius = ring_radius(n, base, button->size().x * button->local_scale().x, letter_gap);
    if (base > 0) button->set_local_position(off * (radius / base));
    // Turning the holder about the centre carries its button to `angle` on the circle.
    holder->rotate_around(kOrigin, eng::kAxisZ, angle);
    holder->set_local_position(kOrigin);
    if (auto* t = label->get<eng::Text>()) t->set_text(chars[i]);
    _list_letter.push_back(chars[i]);
    // The label turns back by the same angle, so it stands upright on its turned button.
    label->rotate_around(kOrigin, eng::kAxisZ, -angle);
    label->set_local_position(kOrigin);
    button->set_name("L_" + std::to_string(i));
    _list_letters.push_back(button->id());
    button->set_parent(letter_parent, true);
    s.remove(holder_id);
    angle += step;
  }
}

void read_Data::Random_letter() {
  eng::Scene& s = scene();
  const std::size_t n = _list_letters.size();
  if (_list_letter.size() != n) {
    log().line("Random_letter: the wheel's letters and buttons differ in number");
    return;
  }
  // Always drawn afresh from the letters as built, so a shuffle never depends on earlier ones.
  std::vector<std::size_t> positions(n);
  for (std::size_t i = 0; i < n; ++i) positions[i] = i;
  std::vector<std::string> shuffled;
  shuffled.reserve(n);
  for (std::size_t k = 0; k < n; ++k) {
    auto pick = static_cast<std::size_t>(s.random().range(0, static_cast<int32_t>(positions.size())));
    shuffled.push_back(_list_letter[positions[pick]]);
    positions.erase(positions.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  for (std::size_t i = 0; i < n; ++i) {
    eng::GameObject* button = s.get(_list_letters[i]);
    if (!button) continue;
    if (auto* spin = button->get<animation_cell>()) spin->Letter_Rotate(kSpinStepWait);
    if (eng::Text* t = label_of(button)) t->set_text(shuffled[i]);
  }
}

void read_Data::Get_word_len() {
  if (list_levels.empty()) {
    // The diagnostic reads the lists in use; a game run has no data folder of level files.
    log().line("Get_word_len: no level list in use");
    return;
  }
  std::size_t longest = 0;
  for (const std::string& line : list_levels) {
    board::RecordResult rec = board::parse_lev_word(line);
    if (!rec) continue;
    std::vector<std::string> o = board::split_plain(rec.record->o, static_cast<char>(fieldSeperator));
    if (o.size() < 3) continue;
    longest = std::max(longest, text::length(o[2]).value_or(0));
  }
  log().line("max_word  -->" + std::to_string(longest));
}

}  // namespace game
