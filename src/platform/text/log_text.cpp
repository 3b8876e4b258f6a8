/*
 * Makes untrusted bytes printable on one log line: well-formed UTF-8 is copied, while control
 * characters and malformed bytes become visible escapes.
 */
#include "platform/text/log_text.h"

#include "platform/text/utf8.h"

namespace text {

namespace {

// Length of the well-formed UTF-8 sequence at the start of `s`, or 0.
std::size_t sequence_length(std::string_view s) {
  // Needs a non-empty `s`; the loop in log_safe ensures it.
  const auto lead = static_cast<unsigned char>(s[0]);
  // The lead byte's high bits give the length: 0xE2 >> 4 is 0xE, so 3.
  std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (n == 0 || n > s.size()) return 0;
  if (n > 1 && !decode(s.substr(0, n))) return 0;
  return n;
}

void hex2(std::string& out, unsigned char b) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += kHex[b >> 4];
  out += kHex[b & 0xF];
}

}  // namespace

// `max_bytes` limits the input consumed, so escapes and the cut note can make the result longer.
std::string log_safe(std::string_view bytes, std::size_t max_bytes) {
  std::string out;
  out.reserve(bytes.size() < max_bytes ? bytes.size() : max_bytes);
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    std::size_t n = sequence_length(bytes.substr(i));
    // Stops before a character that would cross the limit, never inside it: with a limit of 4,
    // "abc" plus a two-byte character keeps "abc".
    if (i + (n ? n : 1) > max_bytes) break;
    if (n == 2 && b == 0xC2 && static_cast<unsigned char>(bytes[i + 1]) < 0xA0) {
      // C1 control characters (U+0080 to U+009F): some terminals act on them.
      out += "\\u00";
      hex2(out, static_cast<unsigned char>(bytes[i + 1]));
    } else if (n > 1) {
      out.append(bytes.substr(i, n));
    } else if (n == 1 && b >= 0x20 && b != 0x7F) {
      out += static_cast<char>(b);
    } else if (b == '\n') {
      out += "\\n";
    } else if (b == '\r') {
      out += "\\r";
    } else if (b == '\t') {
      out += "\\t";
    } else {
      out += "\\x";
      hex2(out, b);
    }
    // A malformed byte advances by one, so decoding can resume at the next byte.
    i += n ? n : 1;
  }
  if (i < bytes.size()) out += " [cut: " + std::to_string(bytes.size()) + " bytes in all]";
  return out;
}

}  // namespace text
