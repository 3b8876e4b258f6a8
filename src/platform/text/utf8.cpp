/*
 * Converts between UTF-8 bytes and Unicode code points, and changes case on the code points. The
 * string helpers that take UTF-8 first run decode, which accepts or refuses the input as a whole,
 * and then work per code point. Nothing is kept between calls. The case mapping is one code point
 * to one code point, so it keeps the letter count, though the byte count can change: i is one
 * byte, İ two.
 */
#include "platform/text/utf8.h"

namespace text {

// The lead byte gives the sequence length and the top bits; each continuation byte adds six more.
// For Ç (C3 87), 0xC3 & 0x1F is 3, and (3 << 6) | 7 is 0xC7.
std::optional<std::u32string> decode(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp;
    int extra;
    if (c < 0x80) {
      cp = c;
      extra = 0;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F;
      extra = 1;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F;
      extra = 2;
    } else if ((c & 0xF8) == 0xF0) {
      cp = c & 0x07;
      extra = 3;
    } else {
      return std::nullopt;
    }
    // Must come before the loop below, which reads s[i + k] without a bounds check. A lone C3 at
    // the end gives i + 1 == s.size() and is refused.
    if (i + static_cast<std::size_t>(extra) >= s.size() && extra > 0) return std::nullopt;
    for (int k = 1; k <= extra; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return std::nullopt;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // The smallest code point that needs each number of extra bytes. C0 80 decodes to 0, below
    // 0x80, so this overlong form is refused.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

std::string encode(char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  std::string out;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
  return out;
}

std::string encode(std::u32string_view cps) {
  std::string out;
  out.reserve(cps.size());
  for (char32_t cp : cps) out += encode(cp);
  return out;
}

std::optional<std::size_t> length(std::string_view utf8) {
  auto d = decode(utf8);
  if (!d) return std::nullopt;
  return d->size();
}

std::vector<std::string> letters(std::string_view utf8) {
  std::vector<std::string> out;
  auto d = decode(utf8);
  if (!d) return out;
  out.reserve(d->size());
  for (char32_t cp : *d) out.push_back(encode(cp));
  return out;
}

char32_t to_upper(char32_t cp, Lang lang) {
  if (lang == Lang::Turkish) {
    if (cp == U'i') return U'İ';
    if (cp == U'ı') return U'I';
  }
  if (cp >= U'a' && cp <= U'z') return cp - 32;
  // The division sign 0xF7 sits among the letters but has no case; ß (0xDF) lies just below the
  // range and stays as it is.
  if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 32;  // Latin-1 lower block
  if (cp == 0xFF) return 0x178;
  // The four excluded code points do not fit the pattern in which a letter's partner is its
  // neighbour.
  if (cp >= 0x100 && cp <= 0x17F && cp != 0x131 && cp != 0x138 && cp != 0x149 && cp != 0x17F) {
    // Latin Extended-A pairs: upper at even code points up to U+0137, then odd ones from U+0139
    // to U+0148, then even again from U+014A.
    bool odd_upper = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
    bool is_lower = odd_upper ? (cp % 2 == 0) : (cp % 2 == 1);
    if (is_lower) return cp - 1;
  }
  return cp;
}

char32_t to_lower(char32_t cp, Lang lang) {
  if (lang == Lang::Turkish) {
    if (cp == U'I') return U'ı';
    if (cp == U'İ') return U'i';
  }
  if (cp >= U'A' && cp <= U'Z') return cp + 32;
  if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 32;
  if (cp == 0x178) return 0xFF;
  if (cp >= 0x100 && cp <= 0x17F && cp != 0x130 && cp != 0x138 && cp != 0x149 && cp != 0x17F) {
    bool odd_upper = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
    bool is_upper = odd_upper ? (cp % 2 == 1) : (cp % 2 == 0);
    if (is_upper) return cp + 1;
  }
  return cp;
}

std::string to_upper(std::string_view utf8, Lang lang) {
  auto d = decode(utf8);
  if (!d) return std::string(utf8);
  for (char32_t& cp : *d) cp = to_upper(cp, lang);
  return encode(*d);
}

bool is_upper_letter(char32_t cp) {
  // The English mapping leaves İ alone, so the comparison below would miss it.
  if (cp == U'İ') return true;
  return to_lower(cp, Lang::English) != cp;
}

bool is_lower_letter(char32_t cp) {
  if (cp == U'ı') return true;
  return to_upper(cp, Lang::English) != cp;
}

}  // namespace text
