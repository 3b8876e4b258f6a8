/*
 * Opens the chosen destination, lets the caller's function fill it and turns stream failures into
 * an exit code.
 */
#include "board/tools/command_output.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace levels {

int write_command_output(const std::string& out_path, const std::function<void(std::ostream&)>& write) {
  std::ofstream file;
  if (!out_path.empty()) {
    file.open(out_path, std::ios::binary | std::ios::trunc);
    if (!file) {
      std::fprintf(stderr, "cannot write %s\n", out_path.c_str());
      return 2;
    }
  }
  std::ostream& out = out_path.empty() ? std::cout : file;
  write(out);
  // Buffered output may fail only when flushed, so the stream is tested afterwards.
  out.flush();
  if (!out) {
    std::fprintf(stderr, "write failed\n");
    return 2;
  }
  return 0;
}

}  // namespace levels
