/*
 * Checks the size of an RGBA buffer and hands it to stb_image_write as tightly packed rows.
 */
#include "platform/render/png_file.h"

#include <stb/stb_image_write.h>

#include "platform/text/log_text.h"

namespace eng {

bool write_png(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba, std::string& error) {
  // A 2 x 2 image needs 16 bytes; a longer buffer passes and its tail is ignored.
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) {
    error = "no frame to write";
    return false;
  }
  if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
    error = "cannot write " + text::quoted(path);
    return false;
  }
  return true;
}

}  // namespace eng
