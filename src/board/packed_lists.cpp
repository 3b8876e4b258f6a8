/*
 * Turns a packed list back into plain text, choosing the form by the header the text begins with.
 * Word lists store each word as a digit and a tail, the digit saying how much of the word before
 * is kept. Record lists store words as indices into the level's own wheel letters and come out as
 * JSON lines. A malformed list yields nothing plus a reason, not a partial result.
 */
#include "board/packed_lists.h"

#include <vector>

#include "platform/text/utf8.h"

namespace game {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::optional<std::string> fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return std::nullopt;
}

std::optional<std::string> expand_words(std::string_view body, std::string* error) {
  PackedWords reader(body);
  std::string out(reader.comments());
  // The view points into the reader's own buffer, which the next call rewrites, so the word is
  // copied out at once.
  while (const auto word = reader.next()) {
    out += *word;
    out += '\n';
  }
  // next() gives nothing both at the end and on a fault; only error() tells them apart.
  if (!reader.error().empty()) return fail(error, reader.error());
  return out;
}

// One record line "ACROSS|DOWN|CRLETTERS": entries separated by ' ', each the wheel indices of
// its letters, then its column and row digit.
bool expand_record(std::string_view line, std::string& out, std::string* error) {
  const std::size_t bar1 = line.find('|');
  const std::size_t bar2 = bar1 == std::string_view::npos ? bar1 : line.find('|', bar1 + 1);
  if (bar2 == std::string_view::npos || line.find('|', bar2 + 1) != std::string_view::npos) {
    fail(error, "a packed record does not have three parts");
    return false;
  }
  const std::string_view o = line.substr(bar2 + 1);
  if (o.size() < 3 || !is_digit(o[0]) || !is_digit(o[1])) {
    fail(error, "a packed record's grid and letters are malformed");
    return false;
  }
  const std::vector<std::string> wheel = text::letters(o.substr(2));
  // Letters go into the JSON text unescaped, so a quote, backslash or control character would
  // break the record.
  for (const std::string& l : wheel)
    if (l == "\"" || l == "\\" || static_cast<unsigned char>(l[0]) < 0x20) {
      fail(error, "a packed record's letters need escaping");
      return false;
    }
  // An index is a single digit, so ten letters are the most an entry can address.
  if (wheel.empty() || wheel.size() > 10) {
    fail(error, "a packed record's wheel is empty, too long or not UTF-8");
    return false;
  }
  auto entries = [&](std::string_view part) {
    out += '[';
    // An empty part gives []. The <= lets a trailing space produce one more, empty entry, which
    // the length check refuses.
    for (std::size_t at = 0; !part.empty() && at <= part.size();) {
      std::size_t end = part.find(' ', at);
      if (end == std::string_view::npos) end = part.size();
      const std::string_view e = part.substr(at, end - at);
      if (e.size() < 3) return false;
      for (char c : e)
        if (!is_digit(c)) return false;
      if (at > 0) out += ',';
      out += '"';
      // The last two digits are column and row: 01234 is letters 0, 1, 2 at column 3, row 4.
      for (std::size_t k = 0; k + 2 < e.size(); ++k) {
        const auto i = static_cast<std::size_t>(e[k] - '0');
        if (i >= wheel.size()) return false;
        out += wheel[i];
      }
      out += ',';
      out += e[e.size() - 2];
      out += ',';
      out += e[e.size() - 1];
      out += '"';
      at = end + 1;
    }
    out += ']';
    return true;
  };
  // Members are written in the order a, d, o because parse_lev_word refuses any other.
  out += "{\"a\":";
  if (!entries(line.substr(0, bar1))) {
    fail(error, "a packed across entry is malformed");
    return false;
  }
  out += ",\"d\":";
  if (!entries(line.substr(bar1 + 1, bar2 - bar1 - 1))) {
    fail(error, "a packed down entry is malformed");
    return false;
  }
  out += ",\"o\":\"";
  out += o[0];
  out += ',';
  out += o[1];
  out += ',';
  out += o.substr(2);
  out += "\"}";
  return true;
}

std::optional<std::string> expand_records(std::string_view body, std::string* error) {
  std::string out;
  out.reserve(body.size() * 2);
  for (std::size_t at = 0; at <= body.size();) {
    std::size_t end = body.find('\n', at);
    const bool last = end == std::string_view::npos;
    if (last) end = body.size();
    const std::string_view line = body.substr(at, end - at);
    if (!line.empty() && !expand_record(line, out, error)) return std::nullopt;
    // A line end is copied only where the input had one, so blank lines and the list's ending stay
    // as they were.
    if (!last) out += '\n';
    at = end + 1;
  }
  return out;
}

}  // namespace

PackedWords::PackedWords(std::string_view body) {
  const std::size_t last_line = body.rfind('\n');
  comments_ = body.substr(0, last_line == std::string_view::npos ? 0 : last_line + 1);
  words_ = last_line == std::string_view::npos ? body : body.substr(last_line + 1);
}

// The text 0CAT3S2R reads as CAT, CATS, CAR. The shared length is in bytes, at most 9, and a word
// cannot hold digits, since a digit starts the next word. The returned view lasts until the next
// call.
std::optional<std::string_view> PackedWords::next() {
  if (at_ >= words_.size() || !error_.empty()) return std::nullopt;
  if (!is_digit(words_[at_])) {
    error_ = "a packed word does not start with its shared length";
    return std::nullopt;
  }
  const auto shared = static_cast<std::size_t>(words_[at_] - '0');
  if (shared > word_.size()) {
    error_ = "a packed word shares more than the word before holds";
    return std::nullopt;
  }
  std::size_t end = at_ + 1;
  while (end < words_.size() && !is_digit(words_[end])) ++end;
  word_.resize(shared);
  word_.append(words_.substr(at_ + 1, end - at_ - 1));
  at_ = end;
  return std::string_view(word_);
}

std::optional<std::string> expand_packed_list(std::string_view text, std::string* error) {
  if (text.substr(0, kPackedWordsHeader.size()) == kPackedWordsHeader)
    return expand_words(text.substr(kPackedWordsHeader.size()), error);
  if (text.substr(0, kPackedRecordsHeader.size()) == kPackedRecordsHeader)
    return expand_records(text.substr(kPackedRecordsHeader.size()), error);
  // Text with neither header is taken as already plain.
  return std::string(text);
}

}  // namespace game
