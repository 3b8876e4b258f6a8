#pragma once
// The word-entry controller (one, on "Game_Manager"): holds the selection in progress (the chosen
// letter buttons in order, their positions, the spelled text), its feedback (button colours, the
// word display, the glow that follows the finger), the trace-line segments joining the chosen
// letters, and the check of the spelled text with the reveal of a found word.
//
// An accepted word is revealed from the release until its reset 1.2 s later on its own copy of
// the selection that spelled it (letters, trace lines, cells), so the next selection can begin
// the moment the finger lifts, and each reset clears only what belongs to its word. Several
// words can be in their reveal at once; their delayed calls come due in the order they were
// accepted. When the board goes during a reveal (home, a level end), every reveal is abandoned at
// once: the new board starts with nothing pending, and the old reveals' delayed calls, which
// cannot be cancelled, are let pass without effect.
#include <deque>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/call_epochs.h"
#include "platform/scene/component.h"
#include "platform/ui/polyline.h"
#include "platform/ui/text.h"

namespace game {

class read_Data;
class Audio_Manager;

class controle_manager : public eng::ComponentOf<controle_manager> {
 public:
  controle_manager();

  // Selection.
  bool start_tap = false;                       // a press began and the finger is still down
  std::vector<eng::ObjectId> Letter_selected;   // chosen letter buttons, in order
  std::vector<eng::Vec3> Letter_selected_pos;   // world position of each when chosen
  eng::ObjectId light_effect;                   // glow following the finger (child 0 shown while selecting)
  eng::Color color_on, color_off;               // button image colours
  eng::Color txt_color_on, txt_color_off;       // button letter colours
  eng::Color cell_txt_color;                    // a found word's letters on the board
  eng::Color sh_color_on, sh_color_off;         // button shadow colours
  // Trace lines.
  eng::ObjectId line_g;                         // newest segment (the open one while selecting)
  eng::ObjectId line_G;                         // segment template
  eng::ObjectId line_parnet;                    // parent of the segments
  eng::Ref<eng::Polyline> line;                 // renderer of line_g
  std::vector<eng::ObjectId> lines;             // segments of the current selection, oldest first
  int32_t tap_count = 0;                        // point that receives a segment's start
  // Spelled word and reveal.
  std::string word_generate;                    // the chosen letters' texts joined
  eng::Ref<eng::Text> word_txt_display;         // shows word_generate
  eng::Ref<read_Data> Read_Data;                // level data
  eng::ObjectId effect;                         // spark template (carries move_tiles)
  eng::ObjectId txt_display;                    // word panel; its animator has the bool "hide"
  std::vector<std::string> pos_letter;          // split position string of the word being revealed
  std::vector<eng::ObjectId> letter_WORD;       // cells of the word being revealed
  eng::Ref<Audio_Manager> audio_Manager;        // cues of the check

  /// Whether an accepted word waits for its reset.
  bool reveal_pending() const { return !reveals_.empty(); }
  /// Whether `word` was accepted and waits for its reset.
  bool revealing(const std::string& word) const;
  /// Whether a press may begin a selection now.
  bool can_start_selection() const { return !start_tap; }

  /// Appends one letter's text to the spelled word and shows it.
  void connect_Word(std::string str);
  /// Colours a button: state 1 the "on" colours, 0 the "off" colours, anything else nothing.
  void Set_Color_btn(eng::ObjectId btn, int32_t state);
  /// Ends the selection in progress as a release does: the open segment goes and the word is
  /// checked.
  void end_selection();
  /// Clears the selection in progress: segments, colours, lists, the word (removed from the
  /// level's remaining words if it is one and not in its reveal), the display; then the level-end
  /// test. A found word's own reset is finish_reveal.
  void rest_controle();

  /// Pins the open segment to `v3` and starts a new one there.
  void Set_Line_postion(eng::Vec3 v3);
  /// Removes the open segment (the last listed).
  void remove_last_line();
  /// Shows the newest segment and sets its point `tap_count` from the chosen positions.
  void Draw_Line();

  /// The word check on release: rejects at once (a word already in its reveal too), or reveals a
  /// found word and resets it 1.2 s later.
  void check_wrod();
  /// The check's step for a text that is not a remaining level word: a bonus word (or one found
  /// before) is handled by bonus_words on this object and the selection reset; false leaves the
  /// text an error.
  bool check_bonus_word();
  /// Sends one spark from each chosen letter to its cell, hands the selection over to the word's
  /// reveal and schedules "show_word" in 1 s.
  void start_light_effect();
  /// Colours the letters of the oldest word not yet shown and schedules "rest_controle" in 0.2 s.
  void show_word();

  bool wants_update() const override { return true; }
  /// A new scene (a restart during a drag included) starts its letter cues from entry 0.
  void start() override;
  void update() override;
  eng::OpTable ops() const override;
  void remap_refs(const eng::RefRemap& remap) override;

 private:
  /// A found word from its release to its reset, with its own copy of the selection.
  struct FoundWord {
    std::string word;
    std::vector<eng::ObjectId> buttons;   // its letter buttons, lit until the reset
    std::vector<eng::ObjectId> segments;  // its trace lines, removed at the reset
    std::vector<eng::ObjectId> cells;     // its cells on the board
    bool shown = false;                   // show_word has coloured its cells
  };

  /// Whether a cell of a word in its reveal is gone (its board was cleared).
  bool reveal_board_gone() const;
  /// Drops every reveal (their board is gone) and clears the display unless a selection is under
  /// way.
  void abandon_reveal();
  /// Moves the selection just accepted into a new reveal, leaving none in progress.
  void hand_over_to_reveal();
  /// The reset of the oldest reveal: its segments and lights, its word struck from the level,
  /// the display when it still shows this word; then the level-end test.
  void finish_reveal();
  /// Whether button `btn` is lit for a word in its reveal (other than the oldest when
  /// `after_oldest`).
  bool lit_by_reveal(eng::ObjectId btn, bool after_oldest) const;
  /// Hides the word display and empties it.
  void hide_word_display();
  /// The delayed calls "show_word" and "rest_controle": the abandoned reveals' calls do nothing.
  void show_word_when_due();
  void rest_controle_when_due();

  std::deque<FoundWord> reveals_;  // oldest first
  eng::CallEpochs reveal_calls_;  // "show_word" and "rest_controle"; a new epoch per abandoned reveal
};

}  // namespace game
