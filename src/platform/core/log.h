#pragma once
// The diagnostic log: plain text lines, as the game's components write them. Lines go to every
// sink (standard error in the game, a recorder in tests and the console) in the order written.
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Log {
 public:
  using Sink = std::function<void(const std::string&)>;

  /// Writes one line to every sink and to the recorded lines.
  void line(std::string_view text);
  void add_sink(Sink sink) { sinks_.push_back(std::move(sink)); }
  /// Lines written since the last take_recent(); the recorder keeps at most `kKeep` lines.
  std::vector<std::string> take_recent();
  /// Every line kept since the start (bounded by kKeep), for tests.
  const std::vector<std::string>& recorded() const { return recorded_; }
  bool contains(std::string_view text) const;
  void clear() { recorded_.clear(); recent_start_ = 0; }

  static constexpr std::size_t kKeep = 4096;

  /// Writes `text` and a line end to `out` (a sink's usual body: standard error).
  static void write_line(std::FILE* out, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), out);
    std::fputc('\n', out);
  }

 private:
  std::vector<Sink> sinks_;
  std::vector<std::string> recorded_;
  std::size_t recent_start_ = 0;
};

/// The process-wide log used by failed-precondition checks that have no scene at hand.
Log& global_log();

}  // namespace eng

/// Failed precondition: logs file and line and returns `ret` (a safe value) from the function.
#define ENG_CHECK_RET(cond, ret)                                                    \
  do {                                                                              \
    if (!(cond)) {                                                                  \
      ::eng::global_log().line(std::string(__FILE__) + ":" + std::to_string(__LINE__) + \
                               ": check failed: " #cond);                           \
      return ret;                                                                   \
    }                                                                               \
  } while (0)
#define ENG_CHECK(cond) ENG_CHECK_RET(cond, )
