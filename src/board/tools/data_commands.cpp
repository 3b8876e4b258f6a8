/*
 * Turns a parsed command line into one DataFileTools operation and an exit status.
 * run_data_command needs a data folder first, then builds a new tools object, so no word list or
 * pending record carries over between commands. A branch checks its arguments before it starts the
 * operation: bad usage goes through bad() and gives 2, and the operation's outcome goes through
 * finish() and gives 0 or 1.
 */
#include "board/tools/data_commands.h"

#include <charconv>
#include <cstdio>
#include <string>

#include "board/tools/data_files.h"

namespace levels {

namespace {

// A name added here also needs a branch in run_data_command, or it ends in "unknown command".
const char* const kCommands[] = {"convert", "read-words", "join-words", "tag-add", "tags", "task-set"};

std::string opt(const std::map<std::string, std::string>& opts, const char* key, const std::string& def = "") {
  auto it = opts.find(key);
  return it == opts.end() ? def : it->second;
}

// The whole text must be the number: "12x" parses 12 but leaves the end pointer short, so it
// fails. Overflow sets the error code. `out` may have changed on failure, so use it only after
// true.
bool parse_count(const std::string& s, long& out, long lo, long hi) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && out >= lo && out <= hi;
}

int finish(const ToolStatus& st) {
  if (st) return 0;
  std::fprintf(stderr, "%s\n", st.error.c_str());
  return 1;
}

int bad(const char* why) {
  std::fprintf(stderr, "%s\n%s", why, data_command_usage());
  return 2;
}

}  // namespace

const char* data_command_usage() {
  // Static, so the pointer returned below stays valid after the call.
  static const std::string text =
      "  wordgame-levels convert --data-dir DIR [--count " + std::to_string(DataFileTools::kDefaultLevelCount) +
      "] [--level NAME]\n"
      "  wordgame-levels read-words --data-dir DIR [--entry " + std::to_string(DataFileTools::kDefaultShownEntry) +
      "]\n"
      "  wordgame-levels join-words --data-dir DIR\n"
      "  wordgame-levels tag-add TAG COLOUR --data-dir DIR\n"
      "  wordgame-levels tags --data-dir DIR\n"
      "  wordgame-levels task-set TASK STATUS --data-dir DIR\n";
  return text.c_str();
}

bool is_data_command(const std::string& command) {
  for (const char* c : kCommands)
    if (command == c) return true;
  return false;
}

int run_data_command(const std::string& command, const std::vector<std::string>& positional,
                     const std::map<std::string, std::string>& opts) {
  const std::string dir = opt(opts, "data-dir");
  if (dir.empty()) return bad("say --data-dir DIR (the folder of words.txt and levels/)");
  eng::Log log;
  log.add_sink([](const std::string& line) { std::printf("%s\n", line.c_str()); });
  DataFileTools tools(dir, log);
  auto args = [&](std::size_t n) { return positional.size() == n; };

  if (command == "convert") {
    if (!args(0)) return bad("convert takes no file names");
    const std::string level = opt(opts, "level");
    // A level name takes precedence: --count is then neither parsed nor checked.
    if (!level.empty()) return finish(tools.convert_levels({level}));
    long count = 0;
    // The upper bound also keeps the cast to int below from losing digits.
    if (!parse_count(opt(opts, "count", std::to_string(DataFileTools::kDefaultLevelCount)), count, 1, 1'000'000)) return bad("--count takes a whole number from 1");
    ToolStatus st = tools.get_data_from_words_file3(static_cast<int>(count));
    // One level file gives one record and a stopped run appends none, so on success the count
    // asked for is the count written.
    if (st) std::fprintf(stderr, "%ld records appended to %s\n", count, tools.writetext1.c_str());
    return finish(st);
  }
  if (command == "read-words") {
    if (!args(0)) return bad("read-words takes no file names");
    long entry = 0;
    // The lower bound keeps the "entry - 1" in the logged line from wrapping round, as the entry
    // is unsigned there.
    if (!parse_count(opt(opts, "entry", std::to_string(DataFileTools::kDefaultShownEntry)), entry, 1, DataFileTools::kMaxWordNumber)) {
      return bad("--entry takes a whole number from 1");
    }
    return finish(tools.get_data_from_words_file(static_cast<std::size_t>(entry)));
  }
  if (command == "join-words") {
    if (!args(0)) return bad("join-words takes no file names");
    return finish(tools.get_data_from_words_file2());
  }
  if (command == "tag-add") {
    if (!args(2)) return bad("tag-add takes TAG and COLOUR");
    return finish(tools.add_Tag(positional[0], positional[1]));
  }
  if (command == "tags") {
    if (!args(0)) return bad("tags takes no arguments");
    ToolStatus st;
    auto lines = tools.Get_All_Tags(&st);
    // No lines with an ok status means the file was missing and has just been created; a failed
    // status is left to finish().
    if (lines)
      for (const std::string& l : *lines) std::printf("%s\n", l.c_str());
    else if (st)
      std::fprintf(stderr, "%s%s was missing: made empty\n", dir.c_str(), DataFileTools::kTagFile);
    return finish(st);
  }
  if (command == "task-set") {
    if (!args(2)) return bad("task-set takes TASK and STATUS");
    return finish(tools.set_task(positional[0], positional[1]));
  }
  return bad("unknown command");
}

}  // namespace levels
