#pragma once
// The validator's faults as the set of their rule names, for tests that check which rules fire.
#include <set>
#include <string>
#include <vector>

#include "board/tools/level_validator.h"

inline std::set<std::string> rules_of(const std::vector<levels::Fault>& faults) {
  std::set<std::string> out;
  for (const auto& f : faults) out.insert(f.rule);
  return out;
}
