#pragma once
// The page's canvas ("#canvas", filling the viewport from its top left): a WebGL 1 context, a
// drawing buffer at the device's pixel ratio (at most kMaxPixelRatio) that follows the page's
// size (rotation included),
// and the pointer. One finger (the first down; any further finger is ignored until it lifts) and
// the left mouse button both become pointer changes in drawing-buffer pixels with the origin at
// the bottom left, as the desktop window gives them, and so do the keys the game asks about.
// Touches are taken from the page, so a drag neither scrolls, zooms nor selects text.
#include <functional>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/key_input.h"
#include "platform/scene/pointer_input.h"

namespace eng {

class Log;

class WebCanvas {
 public:
  using PointerChange = eng::PointerChange;

  static constexpr double kMaxPixelRatio = 2.0;  // drawing-buffer pixels per CSS pixel, at most

  WebCanvas() = default;
  ~WebCanvas();
  WebCanvas(const WebCanvas&) = delete;
  WebCanvas& operator=(const WebCanvas&) = delete;

  /// Creates the WebGL context and makes it current; false (with one log line) without WebGL.
  bool open(Log& log);
  /// Listens for touches, the mouse, keys, resizes and the page being hidden or shown; `wake` is
  /// called after each (the loop's cue).
  void listen(std::function<void()> wake);

  /// Drawing-buffer size in pixels.
  Vec2 framebuffer_size() const { return size_; }
  /// Whether the context has KHR_parallel_shader_compile on: shader builds can be asked about
  /// without waiting for the GPU side.
  bool parallel_shader_compile() const { return parallel_shader_compile_; }
  /// Whether a finger or mouse button is down on the canvas now.
  bool pointer_held() const { return held_; }
  /// Pointer changes since the last call (press, drag while held, release).
  std::vector<PointerChange>& pointer_changes() { return pointer_; }
  /// Key presses since the last call.
  std::vector<Key>& key_presses() { return keys_; }
  /// True once after the page was resized (the drawing buffer then has its new size).
  bool take_needs_redraw();
  /// The page is hidden (another tab, the phone's home screen); a change calls `wake`.
  bool page_hidden() const { return hidden_; }

 private:
  void fit();
  void push(PointerInput::Phase phase, double css_x, double css_y);
  void press(double css_x, double css_y);
  void drag(double css_x, double css_y);
  void lift(double css_x, double css_y);

  friend struct WebCanvasEvents;

  int context_ = 0;  // EMSCRIPTEN_WEBGL_CONTEXT_HANDLE
  bool parallel_shader_compile_ = false;
  Vec2 size_{1, 1};
  Vec2 css_{1, 1};
  bool needs_redraw_ = true;
  bool hidden_ = false;
  bool held_ = false;
  bool by_touch_ = false;
  long touch_id_ = -1;
  std::vector<PointerChange> pointer_;
  std::vector<Key> keys_;
  std::function<void()> wake_;
};

}  // namespace eng
