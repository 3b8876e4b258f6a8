#pragma once
// The level lists delivered with the scene, one record a line, one a language of the language
// table (board/language_table.h). Sits on "Main Camera" next to read_Data, which takes the list of
// the stored language at each build; a language's files are read the first time it is wanted.
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/language_table.h"
#include "platform/scene/component.h"

namespace game {

/// A list of level records shared by reference: handing a list of thousands of records from
/// Auto_levels to read_Data at each level build copies a pointer, not the records. A list whose
/// records come later (the page fetches them in chunks) knows its length from the start; each
/// record is written once, when it arrives, and every copy of the list sees it.
class LevelList {
 public:
  LevelList() = default;
  explicit LevelList(std::vector<std::string> records)
      : records_(std::make_shared<std::vector<std::string>>(std::move(records))) {
    arrived_ = std::make_shared<std::size_t>(records_->size());
  }
  /// `total` records, none arrived yet.
  static LevelList awaiting(std::size_t total) {
    LevelList l;
    l.records_ = std::make_shared<std::vector<std::string>>(total);
    l.arrived_ = std::make_shared<std::size_t>(0);
    return l;
  }

  std::size_t size() const { return records_ ? records_->size() : 0; }
  bool empty() const { return size() == 0; }
  /// Whether record i is here (a record is never empty text).
  bool has(std::size_t i) const { return i < size() && !(*records_)[i].empty(); }
  /// Records arrived so far (size() once the list is whole).
  std::size_t arrived() const { return arrived_ ? *arrived_ : 0; }
  /// Writes records first, first + 1, ... that have not arrived yet; those past the end or
  /// already here are left as they are.
  void fill(std::size_t first, std::vector<std::string> records) {
    for (std::size_t k = 0; k < records.size() && first + k < size(); ++k) {
      std::string& slot = (*records_)[first + k];
      if (!slot.empty() || records[k].empty()) continue;
      slot = std::move(records[k]);
      ++*arrived_;
    }
  }
  /// Record i (0-based); i must be below size(). Empty while it has not arrived.
  const std::string& operator[](std::size_t i) const { return (*records_)[i]; }
  std::vector<std::string>::const_iterator begin() const { return records_ ? records_->cbegin() : none().begin(); }
  std::vector<std::string>::const_iterator end() const { return records_ ? records_->cend() : none().end(); }
  /// Whether both hold the very same records (the same list, not merely equal text).
  bool same_as(const LevelList& other) const { return records_ == other.records_; }

 private:
  static const std::vector<std::string>& none() {
    static const std::vector<std::string> empty;
    return empty;
  }
  std::shared_ptr<std::vector<std::string>> records_;  // shared by every copy; slots filled once
  std::shared_ptr<std::size_t> arrived_;               // records filled so far, shared likewise
};

/// Holds a list a language and, in tool mode, reloads every language's list from a data folder
/// ("/<code>/all_levels.txt", one a row of the language table: "/en/all_levels.txt",
/// "/tr/all_levels.txt", ...) once Create_lev is set (checked each frame). A reloaded list is
/// checked record by record as a level build checks it; one bad record (or a missing file) keeps
/// every list in play as it was, with one log line naming the file and line.
class Auto_levels : public eng::ComponentOf<Auto_levels> {
 public:
  bool Create_lev = false;  // tool mode: reload the lists from the data folder
  LevelList list_levels_en;  // English records
  LevelList list_levels_tr;  // Turkish records
  LevelList list_levels_de;  // German records
  LevelList list_levels_es;  // Spanish records
  LevelList list_levels_fr;  // French records
  /// The lists by language, in the language table's order (each row's `list_object`).
  static constexpr LevelList Auto_levels::*kLists[] = {&Auto_levels::list_levels_en, &Auto_levels::list_levels_tr,
                                                       &Auto_levels::list_levels_de, &Auto_levels::list_levels_es,
                                                       &Auto_levels::list_levels_fr};
  static_assert(std::size(kLists) == board::kLanguageCount, "a language row without its level list");
  LevelList& list_of(board::Language lang) { return this->*kLists[static_cast<std::size_t>(lang)]; }
  const LevelList& list_of(board::Language lang) const { return this->*kLists[static_cast<std::size_t>(lang)]; }

  /// Reads a language's shipped files (level list, daily list, dictionary) into the scene; set
  /// by the scene's builder. Called by need(), once a language.
  std::function<void(board::Language)> load_language;
  /// Makes sure `lang`'s files have been read (the first call for it reads them; a file missing
  /// stays missing, with its log line, and is not asked for again).
  void need(board::Language lang) const;
  std::string levels_folder;  // the data folder the tool mode reads (scene setting)

  /// The file a language's list is reloaded from, under levels_folder: "/<code>/all_levels.txt".
  static std::string reload_file(board::Language lang);
  /// A reloaded list past either cap is refused as soon as it passes it (the shipped lists hold
  /// a few thousand records of a few hundred bytes).
  static constexpr std::size_t kMaxListRecords = 50000;
  static constexpr std::size_t kMaxListBytes = 64u << 20;

  /// What the last reload did: ok with the record counts, or why the lists were kept.
  struct Reload {
    bool ok = false;
    std::string message;
  };

  /// Reloads every language's list from levels_folder now; on a fault the lists stay as they were.
  Reload reload_lists();
  const Reload& last_reload() const { return last_reload_; }

  bool wants_update() const override { return true; }
  void update() override;

  /// The non-empty lines of `text` (a level list file), in order; a trailing '\r' is dropped.
  static std::vector<std::string> split_records(std::string_view text);

 private:
  Reload last_reload_;
  mutable std::array<bool, board::kLanguageCount> asked_{};  // need() has loaded the language
};

}  // namespace game
