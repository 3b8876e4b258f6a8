#pragma once
// The desktop window: GLFW with an OpenGL ES 2 context (EGL first, native GLX as the fallback),
// portrait 9:16 by default, resizable, sized in framebuffer pixels so it is sharp on HiDPI
// screens. The mouse (and the touch screen, which the system presents as a pointer) becomes
// pointer events in framebuffer pixels with the origin at the bottom left.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/key_input.h"
#include "platform/scene/pointer_input.h"

struct GLFWwindow;

namespace eng {

class Log;

class GlfwWindow {
 public:
  struct Config {
    int width = 0, height = 0;  // window size in screen units; 0: 9:16 fitted to the monitor
    std::string title = "wordgame";
    bool vsync = true;
  };
  using PointerChange = eng::PointerChange;

  GlfwWindow() = default;
  ~GlfwWindow();
  GlfwWindow(const GlfwWindow&) = delete;
  GlfwWindow& operator=(const GlfwWindow&) = delete;

  /// Opens the window and makes its context current; false (with one log line) without a display
  /// or without OpenGL ES 2.
  bool open(const Config& config, Log& log);
  bool is_open() const { return window_ != nullptr; }
  bool should_close() const;
  void request_close();

  /// Handles pending events; waits up to `timeout` seconds for one first (< 0: until one comes).
  void wait_events(double timeout);
  void poll_events();
  void swap_buffers();
  void set_vsync(bool on);
  /// Whether the back buffer still holds the last frame after a swap (EGL's preserved swap,
  /// asked for at open where the surface allows it), so a frame may redraw only what changed.
  bool keeps_frame() const { return keeps_frame_; }
  /// Framebuffer size in pixels.
  Vec2 framebuffer_size() const;

  /// Pointer changes since the last call (press, drag while held, release).
  std::vector<PointerChange>& pointer_changes() { return pointer_; }
  /// Keys that went down since the last call (only those the game knows).
  std::vector<Key>& key_presses() { return keys_; }
  /// True once after the framebuffer was resized or the window needs repainting.
  bool take_needs_redraw();
  /// The window is minimised (its game time stands still); restoring it is an event.
  bool minimised() const;

 private:
  static void on_button(GLFWwindow* w, int button, int action, int mods);
  static void on_cursor(GLFWwindow* w, double x, double y);
  static void on_key(GLFWwindow* w, int key, int scancode, int action, int mods);
  static void on_resize(GLFWwindow* w, int width, int height);
  static void on_refresh(GLFWwindow* w);
  static void on_iconify(GLFWwindow* w, int iconified);
  Vec2 cursor_pixels(double x, double y) const;

  GLFWwindow* window_ = nullptr;
  bool held_ = false;
  bool needs_redraw_ = true;
  bool keeps_frame_ = false;
  std::vector<PointerChange> pointer_;
  std::vector<Key> keys_;
};

}  // namespace eng
