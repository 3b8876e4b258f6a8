/*
 * Works on the text files of one data folder, with names resolved and files reached through
 * folder_. A conversion has a fixed order: convert_levels readies the output file,
 * rebuild_word_list fills new_records by number, Load_lev_Data swaps numbers for words and queues
 * a record in pending_, and flush_output appends the queue in one go. number_entries trusts
 * new_records to be in number order, whereas get_data_from_words_file fills the same list by
 * position, so rebuild the list before loading levels. The tag and task operations use neither
 * list.
 */
#include "board/tools/data_files.h"

#include <cstdio>
#include <fstream>

#include "board/lev_word.h"
#include "platform/text/log_text.h"

namespace levels {

namespace {

// A word number: decimal digits only, from 1 to DataFileTools::kMaxWordNumber.
std::optional<long> word_number(std::string_view text) {
  // Nine digits keep v under 1,000,000,000, which fits even a 32-bit long, so the loop cannot
  // overflow before the range test. Leading zeros are accepted but count towards the nine.
  if (text.empty() || text.size() > 9) return std::nullopt;
  long v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  if (v < 1 || v > DataFileTools::kMaxWordNumber) return std::nullopt;
  return v;
}

bool has_line_break(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// Lines as a text editor shows them: a line end closing the text makes no empty last line.
std::vector<std::string> text_lines(std::string_view text) {
  std::vector<std::string> out;
  if (text.empty()) return out;
  out = board::split_plain(text, '\n');
  if (text.back() == '\n') out.pop_back();
  return out;
}

}  // namespace

std::string DataFileTools::path_of(std::string_view name) const {
  auto p = folder_.resolve(name);
  // A name the folder refuses still gets a path here, so that messages can show it; the result is
  // no proof that the name was accepted.
  return p ? *p : folder_.root() + std::string(name);
}

std::optional<std::string> DataFileTools::read(std::string_view name, ToolStatus& status) const {
  std::string error;
  auto text = folder_.read_text(name, &error);
  // status is touched on failure alone, so callers pass a fresh one and return it when no text
  // comes back.
  if (!text) status = ToolStatus::fail(error);
  return text;
}

ToolStatus DataFileTools::write(std::string_view name, std::string_view text) const {
  std::string error;
  if (!folder_.write_text(name, text, &error)) return ToolStatus::fail(error);
  return {};
}

ToolStatus DataFileTools::create_file(const std::string& name) {
  // Tested before exists(), so a refused name is reported as such. A file that is already there
  // keeps its contents.
  if (!folder_.resolve(name)) return ToolStatus::fail(name + ": not a file name inside the data folder");
  if (folder_.exists(name)) return {};
  return write(name, "");
}

ToolStatus DataFileTools::create_data_file_2s() { return create_file(kTagFile); }

std::optional<std::vector<std::string>> DataFileTools::word_fields(ToolStatus& status) const {
  auto text = read(kWordsFile, status);
  if (!text) return std::nullopt;
  std::string_view body = *text;
  // Removes one line end, '\n' before '\r' because that is their order from the back.
  // "1:CAT:2:DOG\r\n" gives the fields 1, CAT, 2 and DOG; otherwise the last word would carry the
  // line end.
  if (!body.empty() && body.back() == '\n') body.remove_suffix(1);
  if (!body.empty() && body.back() == '\r') body.remove_suffix(1);
  return board::split_plain(body, dotSeperator);
}

ToolStatus DataFileTools::get_data_from_words_file(std::size_t entry) {
  ToolStatus st;
  auto fields = word_fields(st);
  if (!fields) return st;
  // The list grows to hold every word of the file; entries already there are overwritten.
  for (std::size_t k = 0; 2 * k + 1 < fields->size(); ++k) {
    if (k >= new_records.size()) new_records.resize(k + 1);
    // The number in field 2k is not looked at: 1:CAT:3:DOG puts DOG at entry 1, where
    // rebuild_word_list would put it at entry 2.
    new_records[k] = (*fields)[2 * k + 1];
  }
  if (entry >= new_records.size()) {
    return ToolStatus::fail(path_of(kWordsFile) + ": no entry " + std::to_string(entry) + " to show (the list has " +
                            std::to_string(new_records.size()) + " words)");
  }
  log_.line(std::to_string(entry - 1) + ":" + new_records[entry]);
  return {};
}

ToolStatus DataFileTools::get_data_from_words_file2() {
  // Runs before the word list is read, so a failure there can leave a new, empty tag file behind.
  if (ToolStatus st = create_data_file_2s(); !st) return st;
  ToolStatus st;
  auto fields = word_fields(st);
  if (!fields) return st;
  // Guards the access to field 1 below.
  if (fields->size() < 2) return ToolStatus::fail(path_of(kWordsFile) + ": holds no word (number:word:...)");
  std::string joined = (*fields)[1];
  for (std::size_t i = 3; i < fields->size(); i += 2) {
    joined += dotSeperator;
    joined += (*fields)[i];
  }
  // Replaces the contents of the file that add_Tag appends to and Get_All_Tags reads.
  return write(kTagFile, joined);
}

ToolStatus DataFileTools::rebuild_word_list() {
  ToolStatus st;
  auto fields = word_fields(st);
  if (!fields) return st;
  new_records.clear();  // entry k must be word number k + 1, whatever an earlier run left
  const std::string file = path_of(kWordsFile);
  std::size_t i = 0;
  long j = 1;  // the number expected next
  // j rises on each pass, but i moves on only when the numbers meet, so a gap is filled one
  // placeholder at a time: 1:CAT:4:DOG gives CAT, two placeholders, then DOG. A last field without
  // a partner is not read.
  while (i + 1 < fields->size()) {
    const std::string& field = (*fields)[i];
    auto n = word_number(field);
    if (!n) {
      return ToolStatus::fail(file + ": field " + std::to_string(i + 1) + " \"" + text::quoted(field) +
                              "\" is not a word number (1 to " + std::to_string(kMaxWordNumber) + ")");
    }
    // j is one past the number last stored, so this catches repeats as well as falls: after 3, j
    // is 4 and a second 3 stops the run.
    if (*n < j) {
      return ToolStatus::fail(file + ": word number " + text::quoted(field) + " comes after " + std::to_string(j - 1) +
                              " (numbers must rise)");
    }
    if (*n == j) {
      new_records.push_back((*fields)[i + 1]);
      i += 2;
    } else {
      new_records.push_back(kPlaceholder);
    }
    ++j;
  }
  return {};
}

ToolStatus DataFileTools::number_entries(std::vector<std::string>& entries, const std::string& file,
                                         const char* member) {
  // Entries are rewritten in place, so a failure can leave the earlier ones converted;
  // Load_lev_Data then drops the whole record. If word 3 is DOG, "3,5,7" becomes "DOG,5,7".
  for (std::string& e : entries) {
    auto f = board::split_plain(e, fieldSeperator);
    if (f.size() != 3) {
      return ToolStatus::fail(file + ": \"" + member + "\" entry \"" + text::quoted(e) + "\" is not number,column,row");
    }
    auto n = word_number(f[0]);
    // Keeps the index *n - 1 below inside the list; with an empty list any number is refused.
    if (!n || static_cast<std::size_t>(*n) > new_records.size()) {
      return ToolStatus::fail(file + ": \"" + member + "\" entry \"" + text::quoted(e) + "\": \"" + text::quoted(f[0]) +
                              "\" is not a word number of the list (1 to " + std::to_string(new_records.size()) + ")");
    }
    const std::string& word = new_records[static_cast<std::size_t>(*n - 1)];
    if (word == kPlaceholder) {
      return ToolStatus::fail(file + ": \"" + member + "\" entry \"" + text::quoted(e) + "\": word number " + text::quoted(f[0]) +
                              " is missing from " + path_of(kWordsFile));
    }
    e = word + fieldSeperator + f[1] + fieldSeperator + f[2];
  }
  return {};
}

// Needs new_records built by rebuild_word_list. The explicit length 3 in the name test brings the
// NUL character into the set of refused characters; a plain literal would end before it.
ToolStatus DataFileTools::Load_lev_Data(const std::string& lev_n) {
  // The number names a file of the levels folder: no folder part, so it cannot reach elsewhere.
  if (lev_n.empty() || lev_n == "." || lev_n == ".." || lev_n.find_first_of(std::string("/\\\0", 3)) != std::string::npos) {
    return ToolStatus::fail("\"" + text::quoted(lev_n) + "\": not a level file name (a number such as 0 or 17)");
  }
  const std::string name = kLevelsFolder + lev_n;
  ToolStatus st;
  auto text = read(name, st);
  if (!text) return st;
  const std::string file = path_of(name);
  std::string_view line = *text;
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  auto rec = board::parse_lev_word(line);
  if (!rec) return ToolStatus::fail(file + ": " + rec.error);
  if (ToolStatus s = number_entries(rec.record->a, file, "a"); !s) return s;
  if (ToolStatus s = number_entries(rec.record->d, file, "d"); !s) return s;
  // Reached after both entry lists have converted, so a half-converted record is not queued.
  pending_.push_back(board::write_lev_word(*rec.record));
  return {};
}

ToolStatus DataFileTools::flush_output() {
  std::vector<std::string> lines;
  // Empties the queue before anything can fail, so a second call cannot append the same lines
  // again; after a failed append they are no longer held here.
  lines.swap(pending_);
  if (writetext1.empty()) return ToolStatus::fail("no output file to write the records to");
  std::string text;
  for (const std::string& l : lines) text += l + '\n';
  // writetext1 is a full path, while the folder's calls take names inside it, hence name_of.
  switch (folder_.append_text(folder_.name_of(writetext1), text)) {
    case eng::DataFolder::Appended::ok: return {};
    case eng::DataFolder::Appended::not_written:
      return ToolStatus::fail(writetext1 + ": the records could not all be written");
    default: return ToolStatus::fail(writetext1 + ": cannot be opened for appending");
  }
}

ToolStatus DataFileTools::get_data_from_words_file3(int count) {
  std::vector<std::string> names;
  // Names count from 0: a count of 3 gives "0", "1" and "2". A count of 0 still checks the word
  // list but adds no record.
  for (int k = 0; k < count; ++k) names.push_back(std::to_string(k));
  return convert_levels(names);
}

ToolStatus DataFileTools::convert_levels(const std::vector<std::string>& level_files) {
  if (ToolStatus st = create_file(kAllLevelsFile); !st) return st;
  writetext1 = path_of(kAllLevelsFile);
  // Drops records queued by earlier direct calls of Load_lev_Data, so that this run appends its
  // own alone.
  pending_.clear();
  if (ToolStatus st = rebuild_word_list(); !st) return st;
  for (const std::string& name : level_files) {
    if (ToolStatus st = Load_lev_Data(name); !st) {
      pending_.clear();  // nothing of a failed run reaches the list
      return st;
    }
  }
  return flush_output();
}

ToolStatus DataFileTools::add_Tag(const std::string& tag_name, const std::string& tag_color) {
  // A line break inside either part would make Get_All_Tags return one tag as two lines.
  if (has_line_break(tag_name) || has_line_break(tag_color)) {
    return ToolStatus::fail("a tag and its colour are one line each: no line breaks");
  }
  if (ToolStatus st = create_data_file_2s(); !st) return st;
  const std::string line = tag_name + std::string(1, fieldSeperator) + tag_color + '\n';
  if (folder_.append_text(kTagFile, line) != eng::DataFolder::Appended::ok)
    return ToolStatus::fail(path_of(kTagFile) + ": the tag could not be written");
  return {};
}

std::optional<std::vector<std::string>> DataFileTools::Get_All_Tags(ToolStatus* status) {
  ToolStatus st;
  // Nothing is returned both for a missing file and for a failed read; the status tells them
  // apart, being ok when the empty file could be made.
  if (!folder_.exists(kTagFile)) {
    st = create_data_file_2s();
    if (status) *status = st;
    return std::nullopt;
  }
  auto text = read(kTagFile, st);
  if (status) *status = st;
  if (!text) return std::nullopt;
  return text_lines(*text);
}

ToolStatus DataFileTools::set_task(const std::string& task_txt, const std::string& task_stat) {
  if (has_line_break(task_txt) || has_line_break(task_stat)) {
    return ToolStatus::fail("a task and its status are one line each: no line breaks");
  }
  ToolStatus st;
  auto text = read(kTaskFile, st);
  if (!text) return st;
  std::vector<std::string> lines = text_lines(*text);
  bool found = false;
  for (std::string& l : lines) {
    // Without a separator find gives npos and substr the whole line, so a bare "paint" matches the
    // task "paint" and gains a status. A task text that itself holds the separator matches no
    // line.
    if (l.substr(0, l.find(fieldSeperator)) == task_txt) {
      l = task_txt + fieldSeperator + task_stat;
      found = true;
      break;
    }
  }
  if (!found) return ToolStatus::fail(path_of(kTaskFile) + ": no line has the task \"" + text::quoted(task_txt) + "\"");
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    out += lines[i];
    // Ends the last line as the file did, with or without '\n'. Empty text has no lines and has
    // already returned above, so back() has a character to read.
    if (i + 1 < lines.size() || text->back() == '\n') out += '\n';
  }
  return write(kTaskFile, out);
}

}  // namespace levels
