#pragma once
// The two level lists delivered with the scene, one record a line: English and Turkish. Sits on
// "Main Camera" next to read_Data, which takes the list of the stored language at each build.
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace game {

class Auto_levels : public eng::ComponentOf<Auto_levels> {
 public:
  bool Create_lev = false;                  // tool mode: reload the lists from the data folder
  std::vector<std::string> list_levels_en;  // English records
  std::vector<std::string> list_levels_tr;  // Turkish records

  /// The non-empty lines of `text` (a level list file), in order; a trailing '\r' is dropped.
  static std::vector<std::string> split_records(std::string_view text);
};

}  // namespace game
