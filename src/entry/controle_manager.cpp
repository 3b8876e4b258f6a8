/*
 * Turns a finger drag over letter buttons into a checked word and plays out its reveal. The
 * selection lists and word_generate hold the drag; update tracks the finger, and end_selection
 * passes the text to check_wrod, which either resets through rest_controle or moves the selection
 * into reveals_ by way of start_light_effect. Two delayed calls then drive show_word and
 * finish_reveal. Neither is told which word it serves: each picks it by its place in reveals_, so
 * that queue must stay in order of acceptance.
 */
#include "entry/controle_manager.h"

#include <algorithm>

#include "board/read_data.h"
#include "bonus/bonus_words.h"
#include "economy/live_object.h"
#include "economy/move_tiles.h"
#include "entry/input_btn.h"
#include "platform/scene/game_object.h"
#include "platform/ui/animator.h"
#include "platform/ui/image.h"
#include "sound/audio_manager.h"

namespace game {

namespace {
constexpr float kShowWordAfter = 1.0f;  // seconds from the release to the letters on the board
constexpr float kResetAfter = 0.2f;     // seconds from show_word to the reset
constexpr float kSimplifyTolerance = 1.0f;
}  // namespace

controle_manager::controle_manager() : word_generate("") {}

void controle_manager::start() { input_btn::index_tap = 0; }

void controle_manager::update() {
  eng::Scene& s = scene();
  // Comes before the release handling below, so that check_wrod does not compare a new word with
  // reveals of a board that is gone.
  if (!reveals_.empty() && reveal_board_gone()) abandon_reveal();
  eng::GameObject* glow = s.get(light_effect);
  eng::GameObject* glow_child = glow ? glow->child_object(0) : nullptr;
  if (start_tap && !s.input().held()) {
    // The press's button was removed under the finger (the wheel cleared at a level end), so
    // its release reached no button: end the selection here rather than leave it open.
    end_selection();
  }
  // Also taken in the frame where end_selection ran above, since that clears start_tap; the glow
  // goes out without waiting a frame.
  if (!start_tap) {
    if (glow_child) glow_child->set_active(false);
    return;
  }
  s.request_frame();
  if (glow_child) glow_child->set_active(true);
  eng::Vec3 w = s.camera().screen_to_world(s.input().position());
  eng::Vec3 finger{w.x, w.y, 0};
  if (glow) glow->set_position(finger);
  if (live_object(s, line_g))
    if (eng::Polyline* p = line.get(s)) p->set_point(1, finger);
}

// A panel that is still active was only hidden through its animator, so the "hide" flag is
// cleared; an inactive one is switched on. Spelling "C" and then "AT" leaves "CAT" in
// word_generate.
void controle_manager::connect_Word(std::string str) {
  if (eng::GameObject* panel = scene().get(txt_display)) {
    if (panel->active_self()) {
      if (auto* anim = panel->get<eng::Animator>()) anim->set_bool("hide", false);
    } else {
      panel->set_active(true);
    }
  }
  word_generate += str;
  eng::Text* t = word_txt_display.get(scene());
  ENG_CHECK(t);
  t->set_text(word_generate);
  log().line(word_generate);
}

void controle_manager::Set_Color_btn(eng::ObjectId btn, int32_t state) {
  if (state != 0 && state != 1) return;
  eng::GameObject* o = scene().get(btn);
  if (!o) return;
  bool on = state == 1;
  if (auto* img = o->get<eng::Image>()) img->set_color(on ? color_on : color_off);
  if (auto* sh = o->get<eng::Shadow>()) sh->set_effect_color(on ? sh_color_on : sh_color_off);
  if (eng::GameObject* label = o->child_object(0))
    if (auto* t = label->get<eng::Text>()) t->set_color(on ? txt_color_on : txt_color_off);
}

// The open segment has to go before check_wrod, which empties `lines` or moves it into a reveal.
void controle_manager::end_selection() {
  start_tap = false;
  remove_last_line();
  check_wrod();
  input_btn::index_tap = 0;
}

bool controle_manager::revealing(const std::string& word) const {
  for (const FoundWord& f : reveals_)
    if (f.word == word) return true;
  return false;
}

// One missing cell of one word is enough to report the board gone. A reveal without cells has no
// say in it.
bool controle_manager::reveal_board_gone() const {
  for (const FoundWord& f : reveals_)
    for (eng::ObjectId cell : f.cells)
      if (!live_object(scene(), cell)) return true;
  return false;
}

// With `after_oldest` the search starts at index 1, which lets finish_reveal ask about the other
// words while its own is still at the front.
bool controle_manager::lit_by_reveal(eng::ObjectId btn, bool after_oldest) const {
  for (std::size_t i = after_oldest ? 1 : 0; i < reveals_.size(); ++i)
    for (eng::ObjectId b : reveals_[i].buttons)
      if (b == btn) return true;
  return false;
}

// The new epoch makes the calls already scheduled for the dropped reveals pass without effect;
// otherwise they could act on words accepted later.
void controle_manager::abandon_reveal() {
  reveal_calls_.next_epoch();
  eng::Scene& s = scene();
  for (const FoundWord& f : reveals_)
    for (eng::ObjectId seg : f.segments) s.remove(seg);
  reveals_.clear();
  letter_WORD.clear();
  if (!start_tap && word_generate.empty()) hide_word_display();
}

void controle_manager::show_word_when_due() {
  if (reveal_calls_.take_current(*this, "show_word")) show_word();
}

void controle_manager::rest_controle_when_due() {
  if (reveal_calls_.take_current(*this, "rest_controle")) finish_reveal();
}

void controle_manager::hide_word_display() {
  eng::Scene& s = scene();
  if (auto* anim = s.component<eng::Animator>(txt_display)) anim->set_bool("hide", true);
  if (eng::Text* t = word_txt_display.get(s)) t->set_text("");
}

// Buttons whose component is gone are skipped. The level-end test comes last, after the word has
// been struck and the selection emptied.
void controle_manager::rest_controle() {
  eng::Scene& s = scene();
  for (eng::ObjectId seg : lines) s.remove(seg);
  for (eng::ObjectId btn : Letter_selected) {
    auto* b = s.component<input_btn>(btn);
    if (!b) continue;
    // A letter shared with a word in its reveal stays lit for that word.
    if (lit_by_reveal(btn, false))
      b->is_selected = false;
    else
      b->Set_color_btn(0);
  }
  Letter_selected.clear();
  Letter_selected_pos.clear();
  lines.clear();
  read_Data* data = Read_Data.get(s);
  ENG_CHECK(data);
  // Needs the text, so it precedes the clear below. A repeat of a word still in its reveal is left
  // alone here, because finish_reveal strikes it.
  if (!revealing(word_generate)) data->clean_word_list(word_generate);
  word_generate.clear();
  hide_word_display();
  data->Check_Letter_list();
}

void controle_manager::hand_over_to_reveal() {
  eng::Scene& s = scene();
  // letter_WORD is copied as it stands, so the cells must have been collected before this call.
  FoundWord f{std::move(word_generate), std::move(Letter_selected), std::move(lines), letter_WORD, false};
  // The buttons stay lit for the reveal but no longer belong to a selection: the next one may
  // take them again.
  for (eng::ObjectId btn : f.buttons)
    if (auto* b = s.component<input_btn>(btn)) b->is_selected = false;
  reveals_.push_back(std::move(f));
  // A moved-from string has no guaranteed content, and other methods test word_generate.empty() to
  // learn whether anything is being spelled.
  word_generate.clear();
  Letter_selected.clear();
  Letter_selected_pos.clear();
  lines.clear();
}

void controle_manager::finish_reveal() {
  if (reveals_.empty()) return;
  eng::Scene& s = scene();
  const FoundWord& f = reveals_.front();
  for (eng::ObjectId seg : f.segments) s.remove(seg);
  for (eng::ObjectId btn : f.buttons) {
    auto* b = s.component<input_btn>(btn);
    // A button stays lit if the current selection has taken it again or a later reveal still uses
    // it.
    if (b && !b->is_selected && !lit_by_reveal(btn, true)) Set_Color_btn(btn, 0);
  }
  read_Data* data = Read_Data.get(s);
  ENG_CHECK(data);
  // Copied because `f` refers to the front element, which pop_front destroys; `f` must not be used
  // after that.
  const std::string word = f.word;
  reveals_.pop_front();
  data->clean_word_list(word);
  // The display shows the newest word: this one only when nothing was spelled since.
  if (reveals_.empty() && !start_tap && word_generate.empty()) hide_word_display();
  data->Check_Letter_list();
}

// The previous segment is pinned first, because line_g and line are then redirected to the new
// one. On a first letter line_g may still name a removed segment, hence the live_object test.
// Without a template nothing is added to `lines`.
void controle_manager::Set_Line_postion(eng::Vec3 v3) {
  eng::Scene& s = scene();
  eng::Vec3 flat{v3.x, v3.y, 0};
  if (live_object(s, line_g))
    if (eng::Polyline* p = line.get(s)) p->set_point(1, flat);
  if (!s.get(line_G)) {
    log().line("controle_manager: no segment template");
    return;
  }
  line_g = s.instantiate(line_G, line_parnet, v3, eng::Quat::identity());
  line = {line_g};
  if (eng::Polyline* p = line.get(s)) {
    p->set_point(tap_count, flat);
    p->simplify(kSimplifyTolerance);
  }
  lines.push_back(line_g);
}

// The id stays in `lines`; the list is emptied by the reset or the hand-over.
void controle_manager::remove_last_line() {
  if (!lines.empty()) scene().remove(lines.back());
}

// tap_count serves as both the index of the chosen position and the number of the point it sets:
// at 0, the first letter's position goes to point 0.
void controle_manager::Draw_Line() {
  eng::Polyline* p = line.get(scene());
  if (!p) return;
  p->set_enabled(true);
  if (tap_count >= 0 && static_cast<std::size_t>(tap_count) < Letter_selected_pos.size()) {
    eng::Vec3 v = Letter_selected_pos[tap_count];
    p->set_point(tap_count, {v.x, v.y, 0});
  }
}

void controle_manager::check_wrod() {
  eng::Scene& s = scene();
  read_Data* data = Read_Data.get(s);
  Audio_Manager* audio = audio_Manager.get(s);  // a scene without sound plays silently
  ENG_CHECK(data);
  auto found = data->check_exist_word(word_generate);
  // A found word is struck from the level only at its reset, so check_exist_word may still find it
  // during the reveal; revealing() makes that second spelling an error, without trying it as a
  // bonus word.
  if (!found || revealing(word_generate)) {
    if (!found && check_bonus_word()) return;
    if (audio) audio->bad_word();
    log().line("BAD");
    rest_controle();
    return;
  }
  log().line("GOOD");
  pos_letter = std::move(*found);
  if (audio) audio->correct_word();
  // Reads pos_letter, so that is set first. Afterwards word_generate and the selection lists are
  // empty, their content now belonging to the reveal.
  start_light_effect();
  data->save_progress();  // the word is kept from its acceptance, not from its reset
}

bool controle_manager::check_bonus_word() {
  auto* bonus = object().get<bonus_words>();
  // The bonus check reads the text and positions that rest_controle clears, so the reset follows
  // it.
  if (!bonus || !bonus->check_bonus_word(word_generate, Letter_selected_pos)) return false;
  rest_controle();
  return true;
}

void controle_manager::start_light_effect() {
  eng::Scene& s = scene();
  letter_WORD.clear();
  // Entry 0 of pos_letter is not used as a cell name, so letter i pairs with entry i + 1. Three
  // letters need four entries: letter 0 flies to entry 1 and letter 2 to entry 3. The shorter list
  // ends the loop.
  for (std::size_t i = 0; i < Letter_selected_pos.size() && i + 1 < pos_letter.size(); ++i) {
    eng::ObjectId cell = s.find(pos_letter[i + 1]);
    if (!cell) continue;  // a name without a cell gets no spark
    eng::ObjectId spark = s.instantiate(effect, {}, Letter_selected_pos[i], eng::Quat::identity());
    letter_WORD.push_back(cell);
    if (auto* mover = s.component<move_tiles>(spark)) mover->active_move(cell);
  }
  hand_over_to_reveal();
  reveal_calls_.invoke(*this, "show_word", kShowWordAfter);
}

void controle_manager::show_word() {
  eng::Scene& s = scene();
  // The front may already be shown and waiting for its reset. With words accepted at 0 s and 0.1
  // s, the first is shown at 1.0 s and reset at 1.2 s, so the call at 1.1 s must skip it and take
  // the second.
  auto next = std::find_if(reveals_.begin(), reveals_.end(), [](const FoundWord& f) { return !f.shown; });
  if (next == reveals_.end()) return;
  next->shown = true;
  for (eng::ObjectId cell : next->cells)
    if (eng::GameObject* c = live_object(s, cell))
      if (eng::GameObject* label = c->child_object(0))
        if (auto* t = label->get<eng::Text>()) t->set_color(cell_txt_color);
  reveal_calls_.invoke(*this, "rest_controle", kResetAfter);
}

// "show_word" and "rest_controle" lead to the when_due wrappers, not to the methods of those
// names, so delayed calls pass the epoch test first. These names must match the strings given to
// invoke and take_current.
eng::OpTable controle_manager::ops() const {
  static const eng::OpEntry t[] = {
      eng::op<&controle_manager::rest_controle_when_due>("rest_controle"),
      eng::op<&controle_manager::show_word_when_due>("show_word"),
      eng::op<&controle_manager::check_wrod>("check_wrod"),
      eng::op<&controle_manager::start_light_effect>("start_light_effect"),
      eng::op<&controle_manager::remove_last_line>("remove_last_line"),
      eng::op<&controle_manager::Draw_Line>("Draw_Line"),
      eng::op<&controle_manager::connect_Word>("connect_Word"),
  };
  return t;
}

void controle_manager::remap_refs(const eng::RefRemap& remap) {
  for (eng::ObjectId* id : {&light_effect, &line_g, &line_G, &line_parnet, &effect, &txt_display,
                            &line.id, &word_txt_display.id})
    *id = remap(*id);
}

}  // namespace game
