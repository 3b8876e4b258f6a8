#pragma once
// The level component, on "Main Camera": the record in play, the board of named cells, the letter
// wheel, the word lists through which word entry and the powers address the cells, and the level
// end. Its operations are split over several sources:
//   board/read_data.cpp        level build and clearing (get_level_data, clear_old_cells)
//   board/read_data_wheel.cpp  the letter wheel (Genrate_Letter_circle, Random_letter, Get_word_len)
//   entry/read_data_word.cpp   word check, removal, level end and the rocket reveal
//   economy/read_data_unlock.cpp  the unlock message at a power's level (Check_unlocked_power)
//   economy/read_data_powers.cpp  the power effects: cell draws, dice, fire, rocket, hint
// Cell names are column "_" row (columns from 0 at the left, rows from 0 at the bottom); the
// position string of a word is "-" before each of its cells' names.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/auto_levels.h"
#include "board/lev_word.h"
#include "board/level_check.h"
#include "board/level_pay.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace game {

class Audio_Manager;

class read_Data : public eng::ComponentOf<read_Data> {
 public:
  /// The level record type (JSON keys "a", "d", "o"), shared with the level tools.
  using lev_word = board::lev_word;

  char16_t lineSeperater = u'\n';
  char16_t fieldSeperator = u',';
  char16_t dotSeperator = u':';
  char16_t posSeperator = u'-';
  std::string writetext;                   // data-folder file of the tools' writer; unused in play
  std::string fileopen;                    // unused in play
  std::string path_;                       // unused
  std::vector<std::string> All_Tags;       // unused
  std::vector<std::string> new_records;    // word list of the data-file tools
  std::vector<std::string> records_all;    // unused
  LevelList list_levels;                   // level list in use (replaced at each build)
  eng::ObjectId cell;                      // board cell template (scene)
  float size_cell = 110;                   // cell pitch in board units; 110 at every build
  eng::ObjectId parent_cells;              // the board panel; cells are its children (scene)
  int32_t lex = 0;                         // unused
  eng::ObjectId letter;                    // letter-holder template (scene)
  eng::ObjectId letter_parent;             // centre of the wheel; letter buttons' parent (scene)
  /// The least clear gap between neighbouring letter buttons, as a share of a button's width:
  /// a wheel of many letters moves its buttons out from the template's radius to keep it.
  float letter_gap = 0.25f;
  std::vector<std::string> word_list;      // words not yet found, board order
  std::vector<std::string> word_list_pos;  // position string of each word, parallel to word_list
  std::vector<std::string> level_words;    // every word of the board as built, found ones too
  std::string cell_position;               // all position strings joined; empty between levels
  std::vector<eng::ObjectId> _list_letters;  // wheel letter buttons, build order ("L_" + i)
  std::vector<std::string> _list_letter;     // wheel letters as built, before shuffles
  int32_t index = -1;                      // word last matched by the word check; -1: none
  eng::Ref<eng::Text> word_Display;        // word counter "word:" found "/" total (scene)
  int32_t n_word_Lev = 0;                  // number of words of the level
  eng::Ref<Audio_Manager> audio_Manager;   // sound cues (scene)
  int32_t lang = 1;                        // copy of "lang" taken at the last build
  std::string rocket_word;                 // word chosen by the rocket power
  eng::ObjectId Rocket_pref;               // rocket template (scene)
  float angle_rocket = 0;                  // rocket angle about the depth axis, degrees
  eng::Vec3 p1, p2;                        // rocket start and end, world units
  std::vector<std::string> lettter_cell_pos;  // "" then the names of cells not yet revealed
  eng::ObjectId GUI_Manager;               // the object carrying the GUI_Manager component (scene)
  eng::ObjectId Lev_panel;                 // level-complete panel (scene)
  eng::Ref<eng::Text> Lev_end_coins;       // coin count on the level-complete panel (scene)
  eng::ObjectId _3Dices, _3Dices_parent, _3Dices_pos;  // dice flight template, parent, place
  eng::ObjectId _3fire, _3fire_parent, _3fire_pos;     // fire flight
  eng::ObjectId _3hint, _3hint_parent, _3hint_pos;     // hint flight (and the rocket's parent)
  std::string writetext1;                  // data-folder file the conversion tool appends to

  // Level build and clearing (board/read_data.cpp).
  /// Builds level `index_lev` (1-based) from the list of the stored language. A record that does
  /// not parse or does not fit its grid is refused before the old board is touched: one log line,
  /// and the next sound record is built. Past the end of the list play continues from the first
  /// record while the level number keeps growing.
  void get_level_data(int32_t index_lev);
  /// Whether the record level `index_lev` would start from has arrived in the stored language's
  /// list (the page fetches the lists in parts; a list read whole has every record).
  bool level_arrived(int32_t index_lev) const;
  /// Empties the word lists and removes every board cell and wheel letter (at the frame's end).
  void clear_old_cells();
  /// Builds record `record` (0-based) of the daily list `list` (language `name`), the puzzle of
  /// `day` (days from 1970-01-01), as a level of its own: the stored level and its list are left
  /// as they are, the daily puzzle's own kept record of `day` is taken back, and its end is the
  /// daily puzzle's (daily_puzzle on the GUI_Manager object) instead of the level-complete panel.
  void get_daily_level(const LevelList& list, const char* name, int32_t record, int32_t day);
  /// Whether the board on screen is the daily puzzle's (set by get_daily_level, cleared by
  /// get_level_data).
  bool playing_daily() const { return playing_daily_; }

  // Letter wheel: defined in board/read_data_wheel.cpp (word-entry engineer).
  /// Builds one letter button per letter (code point) of `word`, evenly spaced on the ring.
  void Genrate_Letter_circle(std::string word);
  /// Redraws the labels in a uniformly random order and spins each letter.
  void Random_letter();
  /// Diagnostic: logs the longest letter field of the list.
  void Get_word_len();

  // Word check, level end and rocket reveal: defined in entry/read_data_word.cpp (word-entry
  // engineer).
  /// The split position string of the remaining word equal to `str`, or nothing.
  std::optional<std::vector<std::string>> check_exist_word(std::string str);
  /// Removes `str` from the remaining words and its cells from the unrevealed ones; refreshes the
  /// counter.
  void clean_word_list(std::string str);
  /// Ends the level when only the empty first entry of lettter_cell_pos is left.
  void Check_Letter_list();
  /// Whether a cell of the board is still hidden (lettter_cell_pos holds more than its "" entry).
  bool has_hidden_cell() const { return lettter_cell_pos.size() >= 2; }
  void END_Level();
  /// Pays the coins of the oldest level end still unpaid (delayed call by name "_coins_animation",
  /// 2 s after END_Level, which fixed the amount).
  void _coins_animation();
  /// Pays at once every ended level whose pay is still due, before the next level is stored, so
  /// that a level is never advanced past an unpaid pay that the app's end would lose. The
  /// delayed calls of those pays then pass.
  void pay_due_levels();
  /// The rocket's word reveal, a timed routine for the caller to start.
  eng::RoutineFn run_cell_animation(std::vector<std::string> lettter_pos, float waitTime);
  void Set_rotate(std::string pos1, std::string pos2);

  // The level in play kept with the progress (board/read_data_progress.cpp).
  /// Writes the found words and revealed cells of the level in play into the store, for the
  /// caller's next save (nothing while no level is in play).
  void keep_progress();
  /// keep_progress(), then saves.
  void save_progress();
  /// Drops the kept record of the main level (or of the daily puzzle), for the caller's next
  /// save: the board is paid or finished.
  void forget_progress(bool daily = false);
  /// The board `board` (a level number, or the daily puzzle's day) of the record just built: the
  /// kept record of it is taken back (its words found again, its cells revealed again); a record
  /// of another board, or of a record that changed, is dropped with one log line.
  void restore_progress(int32_t board);
  /// Whether `word` of the board counts as found: spelled (its reset may still be to come) or
  /// taken by the rocket.
  bool word_found(const std::string& word) const;
  /// The words of the board built that count as found.
  int32_t words_found() const;
  /// A word the rocket is revealing counts as found from the rocket's use on.
  void rocket_took(const std::string& word) { rocket_words_.push_back(word); }

  // Power unlock message (economy/read_data_unlock.cpp).
  /// Shows the unlock message of the power whose unlock level is `index` (5, 10, 15, 20).
  void Check_unlocked_power(int32_t index);

  // Power effects (economy/read_data_powers.cpp).
  /// Draws `n` distinct hidden cells and strikes them from lettter_cell_pos at once; fewer when
  /// fewer are hidden. A listed name without a cell gives a null handle.
  std::vector<eng::ObjectId> get_random_cell_(int32_t n);
  /// Entries of lettter_cell_pos the dice need: the empty one and three hidden cells.
  static constexpr std::size_t kDiceNeeds = 4;
  /// The same, or nothing (and no change) while fewer than 3 cells are hidden.
  std::optional<std::vector<eng::ObjectId>> get_random_cell_2(int32_t n);
  /// The dice: three random hidden cells, revealed by the dice group's flight.
  void active_dices();
  /// The fire: a spinning group named "fire_" that waits for the player's tap on a cell.
  void active_fire();
  /// The rocket: one random word still open (see open_word_count) revealed whole.
  void active_rocket();
  /// The hint: one random hidden cell, revealed by the hint group's flight.
  void active_hint();
  /// Words the rocket may pick: those of word_list other than a word the player has just had
  /// accepted, which waits for its reset to leave the list.
  int32_t open_word_count() const;
  /// Removes the power groups still spinning over the board (with the board, at its clearing).
  void remove_power_flights();

  eng::OpTable ops() const override;
  void remap_refs(const eng::RefRemap& remap) override;

  /// The 0-based record of list_levels that the last build used (-1 before any), and its list.
  int32_t built_record() const { return built_record_; }
  const char* list_name() const { return list_name_; }

 private:
  /// The cells of a board being built, by column and row (null where no word reaches).
  struct BoardGrid {
    int columns = 0, rows = 0;
    std::vector<eng::ObjectId> cells;
    eng::Color tile;  // the cell template's colour
    std::size_t slot(int c, int r) const {
      return static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(c);
    }
  };
  // The steps of get_level_data, in order.
  /// Takes the list of the stored language (list_levels keeps the last one for other values).
  void use_list_of_language();
  /// The 0-based record to build for level `index_lev`, checked into `level`; -1 when none is.
  int64_t choose_sound_record(int32_t index_lev, CheckedLevel& level);
  /// Makes the cells the record's words reach, centred on the board panel.
  BoardGrid build_grid(const CheckedLevel& level);
  /// Shows one word's letters in its cells and records the word and its position string.
  void place_word(const CheckedLevel::Entry& e, bool down, const BoardGrid& grid);
  /// lettter_cell_pos from the position strings: "" then each cell name once.
  void collect_hidden_cells();
  /// Removes cells left without a letter, hides the level-complete panel, resets the counter.
  void finish_board(const BoardGrid& grid);
  /// Column and row of letter `j` of an entry.
  static std::pair<int, int> letter_cell(const CheckedLevel::Entry& e, bool down, std::size_t j);
  /// A copy of power group template `group` under `parent` at the world place of `place`,
  /// unrotated, removed with the board (null when the scene lacks one of them).
  eng::ObjectId make_power_group(eng::ObjectId group, eng::ObjectId parent, eng::ObjectId place);
  /// Whether word_list[i] is open for the rocket (see open_word_count).
  bool word_open(std::size_t i) const;
  /// Whether `word` was accepted and waits for its reset (still listed until then).
  bool word_accepted(const std::string& word) const;

  /// The build of level `index_lev` of list_levels once the list is chosen, as board `board`
  /// for its kept record (the level number, or the daily puzzle's day).
  void build_level(int32_t index_lev, int32_t board);

  int32_t built_record_ = -1;    // 0-based record of list_levels last built; -1 before any
  bool playing_daily_ = false;   // the board is the daily puzzle's
  std::vector<eng::ObjectId> power_flights_;  // power groups made for this board (may be gone)
  const char* list_name_ = "en";  // language of list_levels, for log lines
  LevelPayQueue pays_;  // each ended level whose _coins_animation is pending
  // The board in play as built, for its kept record: its number (a level, or the daily puzzle's
  // day; 0 while none is in play), the
  // check of its record, its words and cells in build order, and the rocket's words.
  int32_t progress_level_ = 0;
  int32_t progress_check_ = 0;
  std::vector<std::string> built_words_;
  std::vector<std::string> built_cells_;
  std::vector<std::string> rocket_words_;
  bool restoring_ = false;  // restore_progress() is replaying the record
  /// Pays the oldest due pay and starts the panel's count.
  void pay_oldest_due();
  /// Pays `pay` on the level-complete panel, with the mark that it was paid.
  void pay_level(const LevelPayQueue::LevelPay& pay);
};

}  // namespace game
