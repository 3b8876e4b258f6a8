// read_Data's kept record of the board in play: the found words and revealed cells as bitmasks in
// the preference store (keys in flow/pref_keys.h), written with the save of the change that made
// them and taken back when the same board is built again, after a relaunch or a return from the
// home screen. The main level and the daily puzzle each keep a record of their own.
#include <algorithm>
#include <string>
#include <vector>

#include "board/read_data.h"
#include "entry/controle_manager.h"
#include "flow/pref_keys.h"
#include "flow/stored_values.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"

namespace game {

namespace {

// Flags per stored integer. Writing and reading both derive the key number and the bit from it, so
// changing it would make masks already kept read back wrongly.
constexpr std::size_t kBits = 32;

std::string mask_key(const char* prefix, std::size_t k) { return prefix + std::to_string(k); }

// Writes `flags` as 32-bit masks under prefix + 0, prefix + 1, ...
void write_masks(eng::PrefStore& prefs, const char* prefix, const std::vector<bool>& flags) {
  // 40 flags make two masks: the first holds flags 0 to 31, the second flags 32 to 39 in its low 8
  // bits. An empty list writes nothing.
  for (std::size_t k = 0; k * kBits < flags.size(); ++k) {
    uint32_t mask = 0;
    for (std::size_t j = 0; j < kBits && k * kBits + j < flags.size(); ++j)
      if (flags[k * kBits + j]) mask |= 1u << j;
    // Flag 31 makes the stored number negative; read_masks casts back to unsigned before it
    // shifts.
    prefs.set(mask_key(prefix, k), static_cast<int32_t>(mask));
  }
}

// `n` must be the count that was written, as the store doesn't keep it. Flag 37 is bit 5 of mask
// 1.
std::vector<bool> read_masks(const eng::PrefStore& prefs, const char* prefix, std::size_t n) {
  std::vector<bool> flags(n, false);
  for (std::size_t i = 0; i < n; ++i)
    flags[i] = (static_cast<uint32_t>(read_stored(prefs, mask_key(prefix, i / kBits))) >> (i % kBits)) & 1u;
  return flags;
}

bool listed(const std::vector<std::string>& list, const std::string& s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

/// The keys of one kept record: the board it is of (a level number, or a daily puzzle's day; 0
/// none), the check of its record, the found words' masks and the revealed cells' masks.
struct RecordKeys {
  const char* board;
  const char* check;
  const char* words;
  const char* cells;
  const char* what;  // for log lines
};
constexpr RecordKeys kMainRecord{keys::play_lev, keys::play_check, keys::play_words_prefix, keys::play_cells_prefix,
                                 "level"};
constexpr RecordKeys kDailyRecord{keys::play_daily, keys::play_daily_check, keys::play_daily_words_prefix,
                                  keys::play_daily_cells_prefix, "daily puzzle of day"};

const RecordKeys& record_keys(bool daily) { return daily ? kDailyRecord : kMainRecord; }

}  // namespace

bool read_Data::word_found(const std::string& word) const {
  // A word the rocket is revealing, or one accepted and waiting for its reset, is found already.
  return !listed(word_list, word) || listed(rocket_words_, word) || word_accepted(word);
}

int32_t read_Data::words_found() const {
  int32_t n = 0;
  for (const std::string& w : built_words_) n += word_found(w) ? 1 : 0;
  return n;
}

void read_Data::keep_progress() {
  if (progress_level_ == 0 || restoring_) return;
  eng::PrefStore& prefs = scene().prefs();
  const RecordKeys& k = record_keys(playing_daily_);
  std::vector<bool> found(built_words_.size()), revealed(built_cells_.size());
  for (std::size_t i = 0; i < built_words_.size(); ++i) found[i] = word_found(built_words_[i]);
  for (std::size_t j = 0; j < built_cells_.size(); ++j) revealed[j] = !listed(lettter_cell_pos, built_cells_[j]);
  prefs.set(k.board, progress_level_);
  prefs.set(k.check, progress_check_);
  write_masks(prefs, k.words, found);
  write_masks(prefs, k.cells, revealed);
}

void read_Data::save_progress() {
  if (progress_level_ == 0 || restoring_) return;
  keep_progress();
  scene().prefs().save();
}

void read_Data::forget_progress(bool daily) { scene().prefs().set(record_keys(daily).board, 0); }

void read_Data::restore_progress(int32_t board) {
  eng::Scene& s = scene();
  eng::PrefStore& prefs = s.prefs();
  const RecordKeys& k = record_keys(playing_daily_);
  const int32_t kept = read_stored(prefs, k.board);
  if (kept == 0) return;
  if (kept != board || read_stored(prefs, k.check) != progress_check_) {
    log().line(std::string("progress: the kept record of ") + k.what + " " + std::to_string(kept) +
               (kept == board ? " no longer matches its level in the list"
                              : std::string(" is not of ") + k.what + " " + std::to_string(board)) +
               "; dropped");
    forget_progress(playing_daily_);
    prefs.save();
    return;
  }
  const std::vector<bool> found = read_masks(prefs, k.words, built_words_.size());
  const std::vector<bool> revealed = read_masks(prefs, k.cells, built_cells_.size());
  const auto* entry = s.component<controle_manager>(s.find("Game_Manager"));
  restoring_ = true;
  int words = 0, cells = 0;
  for (std::size_t i = 0; i < built_words_.size(); ++i) {
    if (!found[i] || !listed(word_list, built_words_[i])) continue;
    const auto at = std::find(word_list.begin(), word_list.end(), built_words_[i]) - word_list.begin();
    const std::vector<std::string> names =
        board::split_plain(word_list_pos[static_cast<std::size_t>(at)], static_cast<char>(posSeperator));
    clean_word_list(built_words_[i]);
    ++words;
    for (std::size_t k = 1; k < names.size(); ++k)
      if (eng::GameObject* cell = s.get(s.find(names[k])))
        if (eng::GameObject* label = cell->child_object(0))
          if (auto* t = label->get<eng::Text>(); t && entry) t->set_color(entry->cell_txt_color);
  }
  for (std::size_t j = 0; j < built_cells_.size(); ++j) {
    auto it = std::find(lettter_cell_pos.begin(), lettter_cell_pos.end(), built_cells_[j]);
    if (!revealed[j] || it == lettter_cell_pos.end()) continue;
    lettter_cell_pos.erase(it);
    ++cells;
    if (eng::GameObject* cell = s.get(s.find(built_cells_[j])))
      if (eng::GameObject* label = cell->child_object(0))
        if (auto* t = label->get<eng::Text>()) {
          const eng::Color c = t->color();
          t->set_color({c.r, c.g, c.b, 1});
        }
  }
  restoring_ = false;
  log().line(std::string("progress: ") + k.what + " " + std::to_string(board) + " goes on with " + std::to_string(words) + " of " +
             std::to_string(built_words_.size()) + " words found and " + std::to_string(cells) +
             " more cells revealed");
  // Every cell shown: the level ends as it would have at its last word.
  Check_Letter_list();
}

}  // namespace game
