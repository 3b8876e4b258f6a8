/*
 * Passes each text line to the sinks and then keeps a copy in a bounded list, with an index
 * marking where the lines not yet taken begin.
 */
#include "platform/core/log.h"

#include <cstdio>

namespace eng {

void Log::line(std::string_view text) {
  std::string s(text);
  for (auto& sink : sinks_) sink(s);
  if (recorded_.size() >= kKeep) {
    // At 4096 kept lines the oldest 2048 go at once. The index moves back with them, say from 3000
    // to 952, and stops at 0.
    std::size_t drop = kKeep / 2;
    recorded_.erase(recorded_.begin(), recorded_.begin() + static_cast<std::ptrdiff_t>(drop));
    recent_start_ = recent_start_ > drop ? recent_start_ - drop : 0;
  }
  recorded_.push_back(std::move(s));
}

std::vector<std::string> Log::take_recent() {
  std::vector<std::string> out(recorded_.begin() + static_cast<std::ptrdiff_t>(recent_start_), recorded_.end());
  recent_start_ = recorded_.size();
  return out;
}

bool Log::contains(std::string_view text) const {
  for (const auto& l : recorded_)
    if (l == text) return true;
  return false;
}

Log& global_log() {
  // Failed checks are wiring mistakes: they always reach standard error, whoever else listens.
  static Log log = [] {
    Log l;
    l.add_sink([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    return l;
  }();
  return log;
}

}  // namespace eng
