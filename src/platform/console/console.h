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
  /// Commands of the game beyond the engine's own table: when `words[0]` names one, runs it,
  /// sets `reply` (one line, "error: <reason>" for bad input) and returns true.
  virtual bool game_command(const std::vector<std::string>& words, std::string& reply) { return false; }
};

class Console {
 public:
  explicit Console(ConsoleHost& host) : host_(host) {}
  using Words = std::vector<std::string>;

  /// Runs one command line and returns its reply line (no newline).
  std::string execute(std::string_view line);
  bool quit_requested() const { return quit_; }

  /// The scene (or one subtree) as JSON, as the dump command prints it.
  static nlohmann::json dump(const Scene& scene, ObjectId root, bool children);

 private:
  struct Command;
  static const Command* find_command(std::string_view name);

  // One step per command of the table; `w` holds the command word and its arguments.
  std::string frames(const Words& w);
  std::string wait(const Words& w);
  std::string press_or_move(const Words& w);
  std::string release(const Words& w);
  std::string tap(const Words& w);
  std::string drag(const Words& w);
  std::string spell(const Words& w);
  std::string dump_cmd(const Words& w);
  std::string find(const Words& w);
  std::string prefs(const Words& w);
  std::string pref(const Words& w);
  std::string log(const Words& w);
  std::string state(const Words& w);
  std::string restart(const Words& w);
  std::string screenshot(const Words& w);
  std::string quit(const Words& w);

  std::string frames_reply();
  /// Presses on (phase 0) or moves to (phase 1) the named active object.
  std::string pointer_to(std::string_view name, int phase, std::string& error);
  /// Presses on the first object, moves across the others one frame each, releases.
  std::string drag_across(const std::vector<ObjectId>& path);

  ConsoleHost& host_;
  bool quit_ = false;
};

}  // namespace eng
