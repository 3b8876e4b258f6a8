/*
 * Opens a GLFW window with an OpenGL ES 2 context and turns GLFW's callbacks into state that the
 * frame loop reads. The callbacks run while events are polled or waited for; they reach the object
 * through the window's user pointer, queue pointer changes and keys, and raise the redraw flag. A
 * process-wide count of open windows decides when GLFW itself starts and stops.
 */
#include "platform/backends/desktop/glfw_window.h"

#define GLFW_INCLUDE_ES2
#include <GLFW/glfw3.h>
#define GLFW_EXPOSE_NATIVE_EGL
#include <GLFW/glfw3native.h>

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace eng {

namespace {
int g_glfw_users = 0;  // glfwInit is process-wide; the last window terminates it
}

GlfwWindow::~GlfwWindow() {
  if (window_) glfwDestroyWindow(window_);
  // Only a window that opened was counted, so an object whose open() failed must not lower the
  // count.
  if (window_ && --g_glfw_users == 0) glfwTerminate();
}

bool GlfwWindow::open(const Config& config, Log& log) {
  if (g_glfw_users == 0 && !glfwInit()) {
    const char* why = nullptr;
    glfwGetError(&why);
    log.line(std::string("window: cannot start GLFW: ") + (why ? why : "no display"));
    return false;
  }
  int w = config.width, h = config.height;
  // One missing dimension discards both. With the fallback area of 1280 x 1024, h = 901 (1024 *
  // 0.88, cut) and w = 506. In an area only 400 wide, w becomes 400 and h 711.
  if (w <= 0 || h <= 0) {
    // 9:16 portrait at most 88% of the work area's height.
    int ax = 0, ay = 0, aw = 1280, ah = 1024;
    if (GLFWmonitor* m = glfwGetPrimaryMonitor()) glfwGetMonitorWorkarea(m, &ax, &ay, &aw, &ah);
    h = std::max(320, static_cast<int>(ah * 0.88f));
    w = h * 9 / 16;
    if (w > aw) {
      w = aw;
      h = w * 16 / 9;
    }
  }
  // Hints persist across windows in the process, so start from the defaults.
  glfwDefaultWindowHints();
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 2);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
  glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
  glfwWindowHint(GLFW_DEPTH_BITS, 0);
  glfwWindowHint(GLFW_STENCIL_BITS, 0);
  glfwWindowHint(GLFW_ALPHA_BITS, 0);
  bool egl = false;
  for (int api : {GLFW_EGL_CONTEXT_API, GLFW_NATIVE_CONTEXT_API}) {
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, api);
    window_ = glfwCreateWindow(w, h, config.title.c_str(), nullptr, nullptr);
    // Remembers which API the last attempt used; the EGL surface query further down is valid only
    // for a window made through EGL.
    egl = api == GLFW_EGL_CONTEXT_API;
    if (window_) break;
  }
  if (!window_) {
    const char* why = nullptr;
    glfwGetError(&why);
    log.line(std::string("window: cannot open an OpenGL ES 2 window: ") + (why ? why : "unknown reason"));
    // Terminating destroys every GLFW window, so do it only when no other window is open.
    if (g_glfw_users == 0) glfwTerminate();
    return false;
  }
  ++g_glfw_users;
  glfwSetWindowSizeLimits(window_, 180, 320, GLFW_DONT_CARE, GLFW_DONT_CARE);
  glfwMakeContextCurrent(window_);
  // The swap interval applies to the current context, so this has to follow
  // glfwMakeContextCurrent.
  glfwSwapInterval(config.vsync ? 1 : 0);
  // A kept back buffer lets a drag redraw the line and the glow alone; EGL says whether the
  // surface's config allows it (GLX cannot be asked).
  keeps_frame_ = false;
  if (egl) {
    EGLSurface surface = glfwGetEGLSurface(window_);
    keeps_frame_ = surface != EGL_NO_SURFACE &&
                   eglSurfaceAttrib(glfwGetEGLDisplay(), surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE;
  }
  // Set before the callbacks are registered, because each one casts this pointer back without a
  // null check.
  glfwSetWindowUserPointer(window_, this);
  glfwSetMouseButtonCallback(window_, on_button);
  glfwSetCursorPosCallback(window_, on_cursor);
  glfwSetKeyCallback(window_, on_key);
  glfwSetFramebufferSizeCallback(window_, on_resize);
  glfwSetWindowRefreshCallback(window_, on_refresh);
  glfwSetWindowIconifyCallback(window_, on_iconify);
  pointer_.reserve(64);
  return true;
}

// Without a window this answers true, so a loop that tests it ends.
bool GlfwWindow::should_close() const { return !window_ || glfwWindowShouldClose(window_); }

void GlfwWindow::request_close() {
  if (window_) glfwSetWindowShouldClose(window_, GLFW_TRUE);
}

// Negative blocks until an event, zero only polls, and a positive timeout is in seconds.
void GlfwWindow::wait_events(double timeout) {
  if (timeout < 0) {
    glfwWaitEvents();
  } else if (timeout > 0) {
    glfwWaitEventsTimeout(timeout);
  } else {
    glfwPollEvents();
  }
}

void GlfwWindow::poll_events() { glfwPollEvents(); }

void GlfwWindow::swap_buffers() {
  if (window_) glfwSwapBuffers(window_);
}

void GlfwWindow::set_vsync(bool on) { glfwSwapInterval(on ? 1 : 0); }

Vec2 GlfwWindow::framebuffer_size() const {
  int w = 1, h = 1;
  if (window_) glfwGetFramebufferSize(window_, &w, &h);
  // At least 1 x 1, even when the framebuffer is reported as zero-sized, so callers can divide by
  // it.
  return {static_cast<float>(std::max(w, 1)), static_cast<float>(std::max(h, 1))};
}

// Reading clears the flag, so several resizes between two calls yield one redraw. It starts true,
// which makes the first call ask for a frame.
bool GlfwWindow::take_needs_redraw() {
  bool r = needs_redraw_;
  needs_redraw_ = false;
  return r;
}

Vec2 GlfwWindow::cursor_pixels(double x, double y) const {
  // Cursor positions are in screen units from the top left; the scene wants framebuffer pixels
  // from the bottom left.
  int ww = 1, wh = 1, fw = 1, fh = 1;
  glfwGetWindowSize(window_, &ww, &wh);
  glfwGetFramebufferSize(window_, &fw, &fh);
  float sx = static_cast<float>(fw) / static_cast<float>(std::max(ww, 1));
  float sy = static_cast<float>(fh) / static_cast<float>(std::max(wh, 1));
  // For a 400 x 800 window with an 800 x 1600 framebuffer, cursor (100, 200) becomes (200, 1600 -
  // 400) = (200, 1200).
  return {static_cast<float>(x) * sx, static_cast<float>(fh) - static_cast<float>(y) * sy};
}

void GlfwWindow::on_button(GLFWwindow* w, int button, int action, int) {
  auto* self = static_cast<GlfwWindow*>(glfwGetWindowUserPointer(w));
  if (button != GLFW_MOUSE_BUTTON_LEFT) return;
  double x, y;
  glfwGetCursorPos(w, &x, &y);
  // held_ keeps Down and Up strictly alternating: a release with no recorded press is dropped, and
  // so is a second press.
  if (action == GLFW_PRESS && !self->held_) {
    self->held_ = true;
    self->pointer_.push_back({PointerInput::Phase::Down, self->cursor_pixels(x, y)});
  } else if (action == GLFW_RELEASE && self->held_) {
    self->held_ = false;
    self->pointer_.push_back({PointerInput::Phase::Up, self->cursor_pixels(x, y)});
  }
}

void GlfwWindow::on_cursor(GLFWwindow* w, double x, double y) {
  auto* self = static_cast<GlfwWindow*>(glfwGetWindowUserPointer(w));
  // A finger has no hover; only drags matter to the game.
  if (!self->held_) return;
  // Every move is kept: a fast swipe may cross several letters within one frame.
  self->pointer_.push_back({PointerInput::Phase::Move, self->cursor_pixels(x, y)});
}

void GlfwWindow::on_key(GLFWwindow* w, int key, int, int action, int) {
  auto* self = static_cast<GlfwWindow*>(glfwGetWindowUserPointer(w));
  // Key repeats arrive as GLFW_REPEAT, so holding a key down queues it once.
  if (action == GLFW_PRESS && key == GLFW_KEY_SPACE) self->keys_.push_back(Key::Space);
  if (action == GLFW_PRESS && key == GLFW_KEY_ESCAPE) self->keys_.push_back(Key::Back);
}

void GlfwWindow::on_resize(GLFWwindow* w, int, int) {
  static_cast<GlfwWindow*>(glfwGetWindowUserPointer(w))->needs_redraw_ = true;
}

void GlfwWindow::on_refresh(GLFWwindow* w) {
  static_cast<GlfwWindow*>(glfwGetWindowUserPointer(w))->needs_redraw_ = true;
}

void GlfwWindow::on_iconify(GLFWwindow* w, int iconified) {
  // Only restoring asks for a redraw; minimising leaves the flag as it was.
  if (!iconified) static_cast<GlfwWindow*>(glfwGetWindowUserPointer(w))->needs_redraw_ = true;
}

bool GlfwWindow::minimised() const { return window_ && glfwGetWindowAttrib(window_, GLFW_ICONIFIED) == GLFW_TRUE; }

}  // namespace eng
