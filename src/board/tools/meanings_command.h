#pragma once
// wordgame-levels meanings: makes the meanings file of one language from its sense source for
// the words of the shipped lists, and reports its coverage.
//   wordgame-levels meanings --lang en|tr --words DICT --levels LIST[,LIST] [--out FILE]
//       [--data .cache/word-data] [--deny assets/levels/deny] [--gloss-filter FILE]
//       [--stems FILE] [--common FILE] [--missing N]
// English reads DATA/debian/wordnet (Debian wordnet-base), Turkish DATA/nlptoolkit-wordnet/
// turkish_wordnet.xml (npm nlptoolkit-wordnet) and the stems file (`hunspell -s` lines). The
// report (on standard error) gives the share of distinct answers, of the dictionary and of the
// dictionary's commonest 5,000 words (by --common, one word a line, most frequent first) that
// have a sense, and the first N words (by commonness) without one.
#include <map>
#include <string>

namespace levels {

inline constexpr const char* kMeaningsUsage =
    "  wordgame-levels meanings --lang en|tr --words DICT --levels LIST[,LIST] [--out FILE]\n"
    "                           [--data .cache/word-data] [--deny assets/levels/deny] [--gloss-filter FILE]\n"
    "                           [--stems FILE] [--common FILE] [--missing 20]\n";

int run_meanings_command(const std::map<std::string, std::string>& opts);

}  // namespace levels
