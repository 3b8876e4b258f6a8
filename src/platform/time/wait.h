#pragma once
// What a timed routine step asks for next: to end, to resume after a number of seconds of game
// time, or to resume in the next frame.
#include <cstdint>
#include <functional>

namespace eng {

struct Wait {
  enum class Kind { Done, Seconds, NextFrame };
  Kind kind = Kind::Done;
  float seconds = 0;
  static Wait done() { return {Kind::Done, 0}; }
  static Wait for_seconds(float s) { return {Kind::Seconds, s}; }
  static Wait next_frame() { return {Kind::NextFrame, 0}; }
};

/// One step of a routine: runs until its next wait and says what it waits for. Keep the routine's
/// state in the captures (a small state machine).
using RoutineFn = std::function<Wait()>;

struct RoutineId {
  uint32_t index = UINT32_MAX;
  uint32_t generation = 0;
  bool is_null() const { return index == UINT32_MAX; }
};

/// Frames a wait of `seconds` lasts at 60 frames a second: it resumes at the first later frame
/// whose game time has reached the start plus the wait, so never fewer than one frame.
int64_t wait_frames(float seconds);

constexpr int kFramesPerSecond = 60;
constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;

}  // namespace eng
