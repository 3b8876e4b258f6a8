#pragma once
// The source tree's assets for the benchmarks, found from this file's own path.
#include <string>

namespace bench {

inline const std::string& assets_dir() {
  static const std::string dir = [] {
    std::string here = __FILE__;
    return here.substr(0, here.rfind("/bench/")) + "/assets";
  }();
  return dir;
}

}  // namespace bench
