#include "board/auto_levels.h"

#include <optional>

#include "board/level_check.h"
#include "board/level_rules.h"
#include "platform/core/data_folder.h"
#include "platform/core/log.h"

namespace game {

namespace {

// Calls f(line number from 1, line) for each non-empty line of a list file, without its '\r'.
template <typename F>
void for_each_record(std::string_view text, F&& f) {
  // Blank lines are skipped but still counted, so reported numbers match the file: "a\r\n\nb"
  // gives (1, "a") and (3, "b"). A false return from f ends the walk.
  std::size_t start = 0, line_no = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // A last line without a newline still counts; start then passes the end of the text and the
    // loop stops.
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++line_no;
    if (!line.empty() && !f(line_no, line)) return;
    start = end + 1;
  }
}

// The records of one list file, each checked as a level build checks it; nothing with `error`
// set ("<file>:<line>: <reason>") at the first fault. The file is read a line at a time and
// refused as soon as it passes a cap (records, bytes, a line's length), before any record of
// it is checked, so an outsized list costs no more than the cap to refuse.
std::optional<std::vector<std::string>> read_checked(const eng::DataFolder& folder, const std::string& name,
                                                     std::string& error) {
  const std::string file = folder.root() + name;
  std::vector<std::string> records;
  std::vector<std::size_t> line_of;
  std::size_t bytes = 0;
  bool capped = false;
  const bool read = folder.read_lines(name, board::kMaxRecordBytes + 1, [&](std::size_t line_no, std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) return true;
    bytes += line.size() + 1;
    if (records.size() == Auto_levels::kMaxListRecords || bytes > Auto_levels::kMaxListBytes) {
      error = file + ":" + std::to_string(line_no) + ": the list passes " +
              (bytes > Auto_levels::kMaxListBytes ? std::to_string(Auto_levels::kMaxListBytes) + " bytes"
                                                  : std::to_string(Auto_levels::kMaxListRecords) + " records");
      capped = true;
      return false;
    }
    records.emplace_back(line);
    line_of.push_back(line_no);
    return true;
  }, &error);
  if (!read || capped) return std::nullopt;
  CheckedLevel scratch;
  for (std::size_t i = 0; i < records.size(); ++i) {
    LevelCheck check = check_level_record(records[i], scratch);
    if (!check.ok) {
      error = file + ":" + std::to_string(line_of[i]) + ": " + check.error;
      return std::nullopt;
    }
  }
  if (records.empty()) {
    error = file + ": holds no level records";
    return std::nullopt;
  }
  return records;
}

}  // namespace

std::string Auto_levels::reload_file(board::Language lang) {
  return "/" + std::string(board::language_row(lang).code) + "/all_levels.txt";
}

Auto_levels::Reload Auto_levels::reload_lists() {
  const eng::DataFolder folder(levels_folder);
  std::string error = "no data folder to read them from";
  // Every row's list is read and checked before any list in play is replaced.
  std::array<std::vector<std::string>, board::kLanguageCount> read;
  bool ok = !levels_folder.empty();
  for (const board::LanguageRow& row : board::kLanguages) {
    if (!ok) break;
    auto records = read_checked(folder, reload_file(row.id), error);
    ok = records.has_value();
    if (ok) read[static_cast<std::size_t>(row.id)] = std::move(*records);
  }
  if (!ok) {
    last_reload_ = {false, "Level lists not reloaded (the lists in play stay): " + error};
  } else {
    std::string counts;
    for (const board::LanguageRow& row : board::kLanguages) {
      std::vector<std::string>& records = read[static_cast<std::size_t>(row.id)];
      counts += (counts.empty() ? "" : ", ") + std::string(row.code) + " " + std::to_string(records.size()) + " records";
      list_of(row.id) = LevelList(std::move(records));
    }
    last_reload_ = {true, "Level lists reloaded from " + levels_folder + ": " + counts};
  }
  log().line(last_reload_.message);
  return last_reload_;
}

void Auto_levels::need(board::Language lang) const {
  bool& asked = asked_[static_cast<std::size_t>(lang)];
  if (asked || !load_language) return;
  asked = true;
  load_language(lang);
}

void Auto_levels::update() {
  if (!Create_lev) return;
  reload_lists();
  // Cleared after a failed reload too, so a bad file is reported once and not again each frame.
  Create_lev = false;
}

std::vector<std::string> Auto_levels::split_records(std::string_view text) {
  std::vector<std::string> out;
  for_each_record(text, [&](std::size_t, std::string_view line) {
    out.emplace_back(line);
    return true;
  });
  return out;
}

}  // namespace game
