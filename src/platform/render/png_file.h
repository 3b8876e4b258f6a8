#pragma once
// Screenshots: RGBA rows (top row first) written as a PNG file.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

/// Writes `rgba` (width x height, 4 bytes a pixel) to `path`; false with `error` set on failure.
bool write_png(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba, std::string& error);

}  // namespace eng
