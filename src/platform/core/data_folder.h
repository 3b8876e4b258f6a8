#pragma once
// Text files under the game's data folder. Names are relative paths such as "/words.txt" or
// "/levels/3"; a name that would leave the folder ("..", a NUL byte) is refused, so no outside
// input can make the game read or write elsewhere.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class DataFolder {
 public:
  explicit DataFolder(std::string root) : root_(std::move(root)) {}
  const std::string& root() const { return root_; }

  /// The full path of `name`, or nothing when the name is not a safe relative path.
  std::optional<std::string> resolve(std::string_view name) const;
  /// The whole file, or nothing (missing, unreadable, or an unsafe name); `error` says which.
  std::optional<std::string> read_text(std::string_view name, std::string* error = nullptr) const;
  /// Calls `f(line number from 1, line)` for each line of the file (without its '\n') as it is
  /// read, until `f` says false. A line longer than `max_line_bytes` stops the reading as soon
  /// as it passes that length, so no more than that of it is ever held. False with `error` set
  /// when the file cannot be read or a line is too long; true when `f` stopped it or the end came.
  bool read_lines(std::string_view name, std::size_t max_line_bytes,
                  const std::function<bool(std::size_t, std::string_view)>& f, std::string* error = nullptr) const;
  /// Writes the whole file, creating missing folders below the root; false with `error` set.
  bool write_text(std::string_view name, std::string_view text, std::string* error = nullptr) const;
  /// What an append came to.
  enum class Appended { ok, unsafe_name, not_opened, not_written };
  /// Appends `text` to the file, creating it when it is missing (its folder must exist).
  Appended append_text(std::string_view name, std::string_view text) const;
  /// The name of a full path under the root ("/levels/3" for root + "/levels/3"), else "".
  std::string name_of(std::string_view path) const;
  bool exists(std::string_view name) const;

 private:
  std::string root_;
};

}  // namespace eng
