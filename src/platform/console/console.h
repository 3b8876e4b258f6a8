#pragma once
// The text console that drives a game scene: one command a line, exactly one reply line each. The
// headless front end, the window's --script and the web page all speak it; whole-game tests,
// screenshots and browser tests use it. No input line can crash it: a bad command answers
// "error: <reason>".
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/handle.h"

namespace eng {

class Scene;

/// What the console needs from the game around the scene.
class ConsoleHost {
 public:
  virtual ~ConsoleHost() = default;
  virtual Scene& scene() = 0;
  /// A summary of the game (level, coins, panels, ...); an empty object without a game.
  virtual nlohmann::json state() { return nlohmann::json::object(); }
  /// The letter buttons to drag across to spell `word`, each button once; empty with `error` set
  /// when the wheel cannot spell it.
  virtual std::vector<ObjectId> spell_buttons(std::string_view word, std::string& error) {
    error = "no letter wheel";
    return {};
  }
  /// Tears the scene down and starts it again on the same data, as a new launch.
  virtual bool restart(std::string& error) {
    error = "restart is not available";
    return false;
  }
  /// Writes the current frame as PNG; only front ends with a window can.
  virtual bool screenshot(const std::string& path, std::string& error) {
    error = "screenshot needs a window";
    return false;
  }
  /// Runs `n` game frames (a window front end also draws them).
  virtual void advance(int64_t n);
};

class Console {
 public:
  explicit Console(ConsoleHost& host) : host_(host) {}
  /// Runs one command line and returns its reply line (no newline).
  std::string execute(std::string_view line);
  bool quit_requested() const { return quit_; }

  /// The scene (or one subtree) as JSON, as the dump command prints it.
  static nlohmann::json dump(const Scene& scene, ObjectId root, bool children);

 private:
  std::string frames_reply();
  std::string pointer_to(std::string_view name, int phase, std::string& error);

  ConsoleHost& host_;
  bool quit_ = false;
};

}  // namespace eng
