// Prints the language table's shipped files, one line a row in the table's order:
//   <code> <level list> <daily list> <dictionary> <meanings or ->   (file names in assets/levels)
// to OUT, or to standard output without it. The page's build reads it
// (scripts/pack_web_data.py --languages OUT), so the page carries exactly the table's languages
// and a row whose files are missing stops the build. Exits with status 1 and one line on
// standard error when OUT cannot be written.
#include <fstream>
#include <iostream>
#include <sstream>

#include "board/language_table.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: wordgame-language-files [OUT]\n";
    return 1;
  }
  std::ostringstream table;
  for (const board::LanguageRow& row : board::kLanguages)
    table << row.code << ' ' << row.level_list << ' ' << row.daily_list << ' ' << row.dictionary << ' '
          << (row.meanings.empty() ? std::string_view("-") : row.meanings) << '\n';
  if (argc == 1) {
    std::cout << table.str();
    return std::cout.good() ? 0 : 1;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << table.str();
  out.close();
  if (!out) {
    std::cerr << "wordgame-language-files: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
