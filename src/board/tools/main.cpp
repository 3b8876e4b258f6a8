// wordgame-levels: the development tool that makes and checks the shipped level lists.
//   wordgame-levels generate --lang en|tr [--data DIR] [--deny DIR] [--seed N] [--count N] [--out FILE]
//   wordgame-levels check FILE [--lang en|tr] [--deny DIR] [--min-levels N]
//   wordgame-levels words --lang en|tr [--data DIR] [--deny DIR]
// and the data-folder tools (convert, read-words, join-words, tag-add, tags, task-set): see
// board/tools/data_commands.h.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "board/lev_word.h"
#include "board/tools/blocklist.h"
#include "board/tools/data_commands.h"
#include "board/tools/level_generator.h"
#include "board/tools/level_validator.h"
#include "board/tools/vocabulary.h"
#include "board/tools/word_index.h"

namespace {

using namespace levels;

struct Args {
  std::string command;
  std::vector<std::string> positional;
  std::map<std::string, std::string> opts;
};

bool parse_args(int argc, char** argv, Args& a) {
  if (argc < 2) return false;
  a.command = argv[1];
  for (int i = 2; i < argc; ++i) {
    std::string s = argv[i];
    if (s.rfind("--", 0) == 0) {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "option %s needs a value\n", s.c_str());
        return false;
      }
      a.opts[s.substr(2)] = argv[++i];
    } else {
      a.positional.push_back(s);
    }
  }
  return true;
}

std::string opt(const Args& a, const std::string& k, const std::string& def) {
  auto it = a.opts.find(k);
  return it == a.opts.end() ? def : it->second;
}

bool parse_int(const std::string& s, long long& out) {
  try {
    std::size_t pos = 0;
    out = std::stoll(s, &pos);
    return pos == s.size();
  } catch (const std::exception&) {
    return false;
  }
}

int usage() {
  std::fprintf(stderr,
               "usage:\n"
               "  wordgame-levels generate --lang en|tr [--data .cache/word-data] [--deny assets/levels/deny]\n"
               "                           [--seed 1] [--count 2000] [--out FILE]\n"
               "  wordgame-levels check FILE [--lang en|tr] [--deny assets/levels/deny] [--min-levels N]\n"
               "  wordgame-levels words --lang en|tr [--data .cache/word-data] [--deny assets/levels/deny]\n"
               "%s",
               data_command_usage());
  return 2;
}

std::optional<Language> lang_of(const Args& a, const std::string& file_hint) {
  std::string code = opt(a, "lang", "");
  if (code.empty()) {
    // en.txt / tr.txt name their language.
    std::string stem = std::filesystem::path(file_hint).stem().string();
    code = stem;
  }
  return language_from_code(code);
}

bool load_blocklist(const Args& a, Blocklist& b) {
  std::string err;
  if (!b.load_folder(opt(a, "deny", kDenyFolder), &err)) {
    std::fprintf(stderr, "%s\n", err.c_str());
    return false;
  }
  return true;
}

std::optional<Vocabulary> load_vocab(const Args& a, Language lang, const Blocklist& b) {
  auto r = load_vocabulary(lang, opt(a, "data", ".cache/word-data"), b);
  if (!r.vocab) {
    std::fprintf(stderr, "%s\n", r.error.c_str());
    return std::nullopt;
  }
  for (const auto& s : r.vocab->sources) {
    std::fprintf(stderr, "source %-28s %8zu entries, %zu malformed skipped\n", s.name.c_str(),
                 s.entries, s.malformed);
  }
  std::map<std::size_t, int> by_len;
  for (const auto& w : r.vocab->words) ++by_len[w.text.size()];
  std::fprintf(stderr, "answer words: %zu (", r.vocab->words.size());
  for (auto [len, n] : by_len) std::fprintf(stderr, " %zu:%d", len, n);
  std::fprintf(stderr, " )\n");
  return std::move(r.vocab);
}

int cmd_generate(const Args& a) {
  auto lang = language_from_code(opt(a, "lang", ""));
  if (!lang) return usage();
  long long seed = 1, count = 2000;
  if (!parse_int(opt(a, "seed", "1"), seed) || !parse_int(opt(a, "count", "2000"), count) ||
      count < 1) {
    return usage();
  }
  auto t0 = std::chrono::steady_clock::now();
  Blocklist blocked(*lang);
  if (!load_blocklist(a, blocked)) return 2;
  auto vocab = load_vocab(a, *lang, blocked);
  if (!vocab) return 2;
  auto t1 = std::chrono::steady_clock::now();
  WordIndex index(*vocab);
  GeneratorOptions go;
  go.seed = static_cast<std::uint64_t>(seed);
  go.count = static_cast<int>(count);
  LevelGenerator gen(index, go);
  auto levels = gen.generate();
  auto t2 = std::chrono::steady_clock::now();

  std::string out_path = opt(a, "out", "");
  std::ofstream file;
  if (!out_path.empty()) {
    file.open(out_path, std::ios::binary | std::ios::trunc);
    if (!file) {
      std::fprintf(stderr, "cannot write %s\n", out_path.c_str());
      return 2;
    }
  }
  std::ostream& out = out_path.empty() ? std::cout : file;
  for (const auto& rec : levels) out << board::write_lev_word(rec) << '\n';
  out.flush();
  if (!out) {
    std::fprintf(stderr, "write failed\n");
    return 2;
  }
  const auto& st = gen.stats();
  auto secs = [](auto d) { return std::chrono::duration<double>(d).count(); };
  std::fprintf(stderr, "levels: %d of %lld; by base letters:", st.levels, count);
  for (int l = 3; l <= kMaxWordLetters; ++l) std::fprintf(stderr, " %d:%d", l, st.by_letters[l]);
  std::fprintf(stderr, "; words per level %.2f; %d with fewer words than planned\n",
               st.levels ? st.total_words / st.levels : 0.0, st.short_levels);
  std::fprintf(stderr, "time: load %.2f s, generate %.2f s\n", secs(t1 - t0), secs(t2 - t1));
  if (st.levels < count) {
    std::fprintf(stderr, "the vocabulary ran out of base words after %d levels\n", st.levels);
    return 1;
  }
  return 0;
}

int cmd_check(const Args& a) {
  if (a.positional.size() != 1) return usage();
  const std::string& path = a.positional[0];
  auto lang = lang_of(a, path);
  if (!lang) {
    std::fprintf(stderr, "say --lang en or --lang tr (the file name does not tell)\n");
    return 2;
  }
  long long min_levels = 0;
  if (!parse_int(opt(a, "min-levels", "0"), min_levels)) return usage();
  Blocklist blocked(*lang);
  if (!load_blocklist(a, blocked)) return 2;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    return 2;
  }
  LevelValidator v(*lang, blocked);
  auto faults = v.check_list(in, static_cast<int>(min_levels));
  for (const auto& f : faults) {
    std::printf("%s:%d: %s: %s\n", path.c_str(), f.line, f.rule.c_str(), f.detail.c_str());
  }
  if (!faults.empty()) {
    std::fprintf(stderr, "%zu faults\n", faults.size());
    return 1;
  }
  std::fprintf(stderr, "%s: no faults\n", path.c_str());
  return 0;
}

int cmd_words(const Args& a) {
  auto lang = language_from_code(opt(a, "lang", ""));
  if (!lang) return usage();
  Blocklist blocked(*lang);
  if (!load_blocklist(a, blocked)) return 2;
  auto vocab = load_vocab(a, *lang, blocked);
  if (!vocab) return 2;
  for (const auto& w : vocab->words) std::printf("%s %.0f %.3f\n", w.utf8.c_str(), w.count, w.commonness);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Args a;
  if (!parse_args(argc, argv, a)) return usage();
  if (a.command == "generate") return cmd_generate(a);
  if (a.command == "check") return cmd_check(a);
  if (a.command == "words") return cmd_words(a);
  if (is_data_command(a.command)) return run_data_command(a.command, a.positional, a.opts);
  return usage();
}
