#pragma once
// Outside text made safe for the one-line diagnostic log: control characters and bytes that are
// not UTF-8 are written as escapes, so an answer from the network can neither break a log line in
// two nor forge one; and a long text is cut, with a note of the cut. Printable text (a compact
// JSON answer, say) passes unchanged.
#include <cstddef>
#include <string>
#include <string_view>

namespace text {

/// `bytes` as one printable line: "\n", "\r", "\t", "\u00NN" for C1 controls and "\xNN" for other control bytes and
/// for bytes outside well-formed UTF-8. At most `max_bytes` of the input are shown (cut on a
/// character boundary), followed by " [cut: N bytes in all]" when anything was left out.
std::string log_safe(std::string_view bytes, std::size_t max_bytes = std::string_view::npos);

/// How much of a piece of outside text (a record's entry, a command's word) a message quotes:
/// enough to recognise it, never the whole of a hostile one.
inline constexpr std::size_t kQuotedBytes = 64;
/// `bytes` as a message quotes it: log_safe, at most kQuotedBytes shown.
inline std::string quoted(std::string_view bytes) { return log_safe(bytes, kQuotedBytes); }

}  // namespace text
