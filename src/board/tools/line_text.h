#pragma once
// Reading the tools' text files a line at a time: the line without the blanks around it.
#include <string_view>

namespace levels {

/// `s` without leading spaces and tabs and without trailing spaces, tabs and a carriage return
/// (files written on Windows end their lines with one).
inline std::string_view trim_blanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

}  // namespace levels
