#pragma once
// Files the page ships deflated (zlib format) to keep the download small: unpacked once at
// start-up in the page's in-memory file system, so the game reads them as on the desktop.
#include <string>

namespace eng {

class Log;

/// Inflates `packed` into `out` and removes `packed`; false (one log line) when either fails.
bool unpack_file(const std::string& packed, const std::string& out, Log& log);

}  // namespace eng
