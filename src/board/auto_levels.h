#pragma once
// The two level lists delivered with the scene, one record a line: English and Turkish. Sits on
// "Main Camera" next to read_Data, which takes the list of the stored language at each build.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace game {

/// An immutable list of level records shared by reference: handing a list of thousands of records
/// from Auto_levels to read_Data at each level build copies a pointer, not the records.
class LevelList {
 public:
  LevelList() = default;
  explicit LevelList(std::vector<std::string> records)
      : records_(std::make_shared<const std::vector<std::string>>(std::move(records))) {}

  std::size_t size() const { return records_ ? records_->size() : 0; }
  bool empty() const { return size() == 0; }
  /// Record i (0-based); i must be below size().
  const std::string& operator[](std::size_t i) const { return (*records_)[i]; }
  std::vector<std::string>::const_iterator begin() const { return records_ ? records_->begin() : none().begin(); }
  std::vector<std::string>::const_iterator end() const { return records_ ? records_->end() : none().end(); }
  /// Whether both hold the very same records (the same list, not merely equal text).
  bool same_as(const LevelList& other) const { return records_ == other.records_; }

 private:
  static const std::vector<std::string>& none() {
    static const std::vector<std::string> empty;
    return empty;
  }
  std::shared_ptr<const std::vector<std::string>> records_;
};

class Auto_levels : public eng::ComponentOf<Auto_levels> {
 public:
  bool Create_lev = false;  // tool mode: reload the lists from the data folder
  LevelList list_levels_en;  // English records
  LevelList list_levels_tr;  // Turkish records

  /// The non-empty lines of `text` (a level list file), in order; a trailing '\r' is dropped.
  static std::vector<std::string> split_records(std::string_view text);
};

}  // namespace game
