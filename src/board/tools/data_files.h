#pragma once
// read_Data's data-file tools, for the level designer: the numbered word list ("/words.txt") and
// one level file a number ("/levels/" + number, words given by number) become the level list
// "/all_levels.txt"; beside them a tag file ("/data_file_2.txt") and a task list
// ("/todolist.txt"). Every name is inside one data folder; a name that would leave it is refused.
//
// Each operation stops at the first fault (a file that cannot be read or written, a number that
// does not parse or names no word) with a ToolStatus that names the file and the reason; the
// conversion appends nothing then, so a rerun after the fix writes each record once.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/data_folder.h"
#include "platform/core/log.h"

namespace levels {

/// The outcome of one tool operation: ok, or the file and the reason it stopped.
struct ToolStatus {
  bool ok = true;
  std::string error;  // "<file>: <reason>" when !ok
  explicit operator bool() const { return ok; }
  static ToolStatus fail(std::string why) { return {false, std::move(why)}; }
};

class DataFileTools {
 public:
  /// Tools on the data folder `data_dir`; diagnostic lines go to `log`.
  DataFileTools(std::string data_dir, eng::Log& log) : folder_(std::move(data_dir)), log_(log) {}

  static constexpr const char* kWordsFile = "/words.txt";
  static constexpr const char* kLevelsFolder = "/levels/";
  static constexpr const char* kAllLevelsFile = "/all_levels.txt";
  static constexpr const char* kTagFile = "/data_file_2.txt";
  static constexpr const char* kTaskFile = "/todolist.txt";
  /// Stands for a word number missing from "/words.txt", so entry k stays word number k + 1.
  static constexpr const char* kPlaceholder = "-------";
  /// Level files the conversion reads by default: "/levels/0" to "/levels/1499".
  static constexpr int kDefaultLevelCount = 1500;
  /// The entry get_data_from_words_file logs by default, as the tool always did.
  static constexpr std::size_t kDefaultShownEntry = 4464;
  /// Word numbers above this are refused (a typo would otherwise fill memory with placeholders).
  static constexpr long kMaxWordNumber = 10'000'000;

  char fieldSeperator = ',';  // word entries, tag and task lines
  char dotSeperator = ':';    // fields of "/words.txt"
  std::vector<std::string> new_records;  // the words by number: entry k is word number k + 1
  std::string writetext1;                // the file the conversion appends to (full path)

  /// Takes every second field of "/words.txt" (the words) into new_records, entry by entry, and
  /// logs "<entry - 1>:" with word `entry` for a look at the list.
  ToolStatus get_data_from_words_file(std::size_t entry = kDefaultShownEntry);
  /// Writes the words of "/words.txt" joined with ':' (numbers dropped) over "/data_file_2.txt".
  ToolStatus get_data_from_words_file2();
  /// The conversion: the word list rebuilt by number, then "/levels/0" ... "/levels/<count - 1>"
  /// with words written out, appended to "/all_levels.txt" one record a line.
  ToolStatus get_data_from_words_file3(int count = kDefaultLevelCount);
  /// The same for the named level files of "/levels/", in order.
  ToolStatus convert_levels(const std::vector<std::string>& level_files);
  /// Rebuilds new_records from "/words.txt" by number ("-------" where a number is missing).
  ToolStatus rebuild_word_list();
  /// Converts the level file "/levels/" + lev_n into one record line for writetext1 (kept in
  /// pending_lines() until flush_output()). lev_n is a file name of the levels folder.
  ToolStatus Load_lev_Data(const std::string& lev_n);
  /// Appends the pending lines to writetext1 and closes it.
  ToolStatus flush_output();
  const std::vector<std::string>& pending_lines() const { return pending_; }

  /// Creates "/data_file_2.txt" empty when it is missing.
  ToolStatus create_data_file_2s();
  /// Creates the data-folder file `name` empty when it is missing.
  ToolStatus create_file(const std::string& name);
  /// Appends the line tag_name "," tag_color to "/data_file_2.txt".
  ToolStatus add_Tag(const std::string& tag_name, const std::string& tag_color);
  /// The lines of "/data_file_2.txt"; nothing (and the file made empty) when it was missing.
  std::optional<std::vector<std::string>> Get_All_Tags(ToolStatus* status = nullptr);
  /// Sets the status of the first line of "/todolist.txt" whose task (the text before the first
  /// ',') is task_txt; every other line stays as it was, in order.
  ToolStatus set_task(const std::string& task_txt, const std::string& task_stat);

  /// The data folder's path.
  const std::string& getPath() const { return folder_.root(); }

 private:
  std::optional<std::string> read(std::string_view name, ToolStatus& status) const;
  ToolStatus write(std::string_view name, std::string_view text) const;
  std::string path_of(std::string_view name) const;
  /// The fields of "/words.txt" split on ':' (a line end closing the file is not part of the
  /// last word).
  std::optional<std::vector<std::string>> word_fields(ToolStatus& status) const;
  ToolStatus number_entries(std::vector<std::string>& entries, const std::string& file, const char* member);

  eng::DataFolder folder_;
  eng::Log& log_;
  std::vector<std::string> pending_;  // converted record lines not yet appended to writetext1
};

}  // namespace levels
