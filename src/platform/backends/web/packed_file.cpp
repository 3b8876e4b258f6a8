/*
 * Reads the whole deflated file into memory, inflates it there and writes the result out. The
 * packed file is deleted only after the output has been flushed, so a failure leaves it in place.
 */
#include "platform/backends/web/packed_file.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/core/log.h"

// Only stb_image's zlib decoder is used; its image formats stay out of the build where possible.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#include <stb/stb_image.h>

namespace eng {

bool unpack_file(const std::string& packed, const std::string& out, Log& log) {
  std::ifstream in(packed, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) bytes.clear();
  int size = 0;
  // A file that could not be opened gives no bytes and so ends in the same log line as data that
  // does not inflate.
  char* plain = bytes.empty() ? nullptr
                              : stbi_zlib_decode_malloc(bytes.data(), static_cast<int>(bytes.size()), &size);
  if (!plain) {
    log.line("assets: cannot unpack " + packed);
    return false;
  }
  std::ofstream o(out, std::ios::binary | std::ios::trunc);
  o.write(plain, size);
  std::free(plain);
  if (!o.flush()) {
    log.line("assets: cannot write " + out);
    return false;
  }
  std::remove(packed.c_str());
  return true;
}

}  // namespace eng
