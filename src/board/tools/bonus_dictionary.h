#pragma once
// The bonus-word dictionary file shipped beside a level list: UTF-8, one upper-case word a line
// (3 to 8 letters), sorted by byte order without repeats; '#' comment lines may only come first.
// Writing it, checking a file against that format and the deny lists, and reading its words.
#include <istream>
#include <ostream>
#include <string>
#include <unordered_set>
#include <vector>

#include "board/tools/blocklist.h"
#include "board/tools/language.h"
#include "board/tools/level_validator.h"

namespace levels {

/// Sorts by UTF-8 bytes, drops repeats and writes the header lines (each prefixed "# ") and the
/// words.
void write_bonus_dictionary(std::ostream& out, const std::vector<std::string>& header,
                            std::vector<std::u32string> words);

/// Faults of a dictionary file: rules "dict-utf8", "dict-comment", "dict-case", "dict-alphabet",
/// "dict-length", "dict-order" (unsorted or repeated) and "offensive".
std::vector<Fault> check_bonus_dictionary(std::istream& in, Language lang, const Blocklist& blocked);

/// The words of a dictionary file (comment lines skipped), as UTF-8.
std::unordered_set<std::string> read_bonus_dictionary(std::istream& in);

}  // namespace levels
