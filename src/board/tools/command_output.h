#pragma once
// Where a level-tool command writes its result: the file its --out names, or standard output.
#include <functional>
#include <ostream>
#include <string>

namespace levels {

/// Runs `write` on `out_path` (made anew), or on standard output when `out_path` is empty.
/// 0; 2 with one line on standard error when the file cannot be opened or the write fails.
int write_command_output(const std::string& out_path, const std::function<void(std::ostream&)>& write);

}  // namespace levels
