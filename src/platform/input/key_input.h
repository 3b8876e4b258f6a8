#pragma once
// The keyboard, as far as the game asks it: whether a key went down in this frame. Front ends
// (the window, the console's `key` command) queue key presses at any time; the scene takes them
// up at the start of its next frame, and they count for that one frame.
#include <cstdint>
#include <optional>
#include <string_view>

namespace eng {

// Back: the Escape key of a keyboard, the phone's back gesture as the page gets it.
enum class Key : uint8_t { Space, Back };

/// The key of a name as the console writes it ("space", "back"), or nothing.
std::optional<Key> key_from_name(std::string_view name);

class KeyInput {
 public:
  void push_down(Key k) { queued_ |= bit(k); }
  /// Makes the queued presses this frame's; called once a frame by the scene.
  void begin_frame() {
    this_frame_ = queued_;
    queued_ = 0;
  }
  /// Whether `k` went down in this frame.
  bool went_down(Key k) const { return (this_frame_ & bit(k)) != 0; }
  bool has_queued() const { return queued_ != 0; }

 private:
  static uint32_t bit(Key k) { return 1u << static_cast<unsigned>(k); }
  uint32_t queued_ = 0;
  uint32_t this_frame_ = 0;
};

}  // namespace eng
