#include "platform/backends/web/web_canvas.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/log.h"

namespace eng {

namespace {
constexpr const char* kCanvas = "#canvas";
}

// The html5 call-backs, with access to the canvas they feed. Returning true takes the event from
// the page (no scroll, zoom, selection or emulated mouse events after a touch).
struct WebCanvasEvents {
  // Handles start, move, end and cancel alike. Only the finger whose identifier was stored at its
  // press can drag or lift. A cancelled touch also ends in lift(), so the press does not stay
  // held.
  static EM_BOOL touch(int type, const EmscriptenTouchEvent* e, void* user) {
    auto* c = static_cast<WebCanvas*>(user);
    for (int i = 0; i < e->numTouches; ++i) {
      const EmscriptenTouchPoint& t = e->touches[i];
      // The event also lists fingers that are merely still down, and those have nothing new to
      // report.
      if (!t.isChanged) continue;
      if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
        if (c->held_) continue;  // a second finger plays no part
        c->by_touch_ = true;
        c->touch_id_ = t.identifier;
        c->press(t.targetX, t.targetY);
      } else if (c->held_ && c->by_touch_ && t.identifier == c->touch_id_) {
        if (type == EMSCRIPTEN_EVENT_TOUCHMOVE)
          c->drag(t.targetX, t.targetY);
        else
          c->lift(t.targetX, t.targetY);
      }
    }
    return EM_TRUE;
  }

  static EM_BOOL mouse(int type, const EmscriptenMouseEvent* e, void* user) {
    auto* c = static_cast<WebCanvas*>(user);
    // Only the left button counts, but a move is let through whatever its button field says,
    // because no button changes during a move.
    if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
    // Move and up are heard on the window so that a drag that leaves the canvas still ends; the
    // canvas sits at the viewport's top left, so client coordinates are canvas coordinates.
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
      if (c->held_) return EM_TRUE;
      c->by_touch_ = false;
      c->press(e->clientX, e->clientY);
      return EM_TRUE;
    }
    // Moves without a press are dropped here, and so is the mouse while a finger holds the
    // pointer.
    if (!c->held_ || c->by_touch_) return EM_FALSE;
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE)
      c->drag(e->clientX, e->clientY);
    else
      c->lift(e->clientX, e->clientY);
    return EM_FALSE;
  }

  static EM_BOOL key(int, const EmscriptenKeyboardEvent* e, void* user) {
    auto* c = static_cast<WebCanvas*>(user);
    if (e->repeat) return EM_FALSE;
    if (std::strcmp(e->code, "Space") == 0)
      c->keys_.push_back(Key::Space);
    else if (std::strcmp(e->code, "Escape") == 0)
      c->keys_.push_back(Key::Back);
    else
      return EM_FALSE;
    if (c->wake_) c->wake_();
    return EM_TRUE;  // no page scroll
  }

  static EM_BOOL visibility(int, const EmscriptenVisibilityChangeEvent* e, void* user) {
    auto* c = static_cast<WebCanvas*>(user);
    c->hidden_ = e->hidden;
    // Only the return to view asks for a redraw; going hidden just records the state and wakes the
    // loop.
    if (!c->hidden_) c->needs_redraw_ = true;
    if (c->wake_) c->wake_();
    return EM_FALSE;
  }

  static EM_BOOL resize(int, const EmscriptenUiEvent*, void* user) {
    auto* c = static_cast<WebCanvas*>(user);
    c->fit();
    if (c->wake_) c->wake_();
    return EM_FALSE;
  }
};

WebCanvas::~WebCanvas() {
  // This drops every listener registered through the html5 API, not just those of this object. The
  // handlers hold a raw `this`, so none may outlive it.
  emscripten_html5_remove_all_event_listeners();
  if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

bool WebCanvas::open(Log& log) {
  EmscriptenWebGLContextAttributes attrs;
  emscripten_webgl_init_context_attributes(&attrs);
  attrs.alpha = EM_FALSE;
  attrs.depth = EM_FALSE;
  attrs.stencil = EM_FALSE;
  attrs.antialias = EM_FALSE;  // edges are smoothed by the distance fields
  attrs.premultipliedAlpha = EM_FALSE;
  // The drawing buffer keeps the last frame, so a frame redraws only where it changed (a drag:
  // the trace and the glow) instead of copying a kept frame over the whole canvas.
  attrs.preserveDrawingBuffer = EM_TRUE;
  attrs.majorVersion = 1;
  attrs.minorVersion = 0;
  attrs.enableExtensionsByDefault = EM_FALSE;
  // The canvas takes its size first, so the context's drawing buffer is made once, at that size.
  fit();
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE ctx = emscripten_webgl_create_context(kCanvas, &attrs);
  if (ctx <= 0) {
    log.line("window: this browser offers no WebGL");
    return false;
  }
  emscripten_webgl_make_context_current(ctx);
  context_ = static_cast<int>(ctx);
  parallel_shader_compile_ = emscripten_webgl_enable_extension(ctx, "KHR_parallel_shader_compile");
  pointer_.reserve(64);
  return true;
}

void WebCanvas::listen(std::function<void()> wake) {
  // Stored before any handler is registered, since the handlers call it.
  wake_ = std::move(wake);
  emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, WebCanvasEvents::touch);
  emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, WebCanvasEvents::touch);
  emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, WebCanvasEvents::touch);
  emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, WebCanvasEvents::touch);
  emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, WebCanvasEvents::mouse);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, WebCanvasEvents::mouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, WebCanvasEvents::mouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, WebCanvasEvents::key);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, WebCanvasEvents::resize);
  EmscriptenVisibilityChangeEvent now;
  // The call-back reports changes only, so a page that starts out hidden has to be asked about
  // once.
  if (emscripten_get_visibility_status(&now) == EMSCRIPTEN_RESULT_SUCCESS) hidden_ = now.hidden;
  emscripten_set_visibilitychange_callback(this, EM_FALSE, WebCanvasEvents::visibility);
}

// Reads and clears the flag, so several resizes between two calls cost one redraw. It starts out
// true, which makes the first call ask for a draw.
bool WebCanvas::take_needs_redraw() {
  bool r = needs_redraw_;
  needs_redraw_ = false;
  return r;
}

void WebCanvas::fit() {
  double w = 1, h = 1;
  emscripten_get_element_css_size(kCanvas, &w, &h);
  double ratio = emscripten_get_device_pixel_ratio();
  if (!(ratio > 0)) ratio = 1;
  // A phone at 3x would fill 2.25 times the pixels of 2x every frame for a sharpness the eye
  // barely sees on a game of large shapes; the browser scales the 2x buffer up.
  ratio = std::min(ratio, kMaxPixelRatio);
  css_ = {static_cast<float>(std::max(w, 1.0)), static_cast<float>(std::max(h, 1.0))};
  int pw = std::max(1, static_cast<int>(std::lround(css_.x * ratio)));
  int ph = std::max(1, static_cast<int>(std::lround(css_.y * ratio)));
  if (pw != static_cast<int>(size_.x) || ph != static_cast<int>(size_.y)) {
    emscripten_set_canvas_element_size(kCanvas, pw, ph);
    size_ = {static_cast<float>(pw), static_cast<float>(ph)};
  }
  needs_redraw_ = true;
}

void WebCanvas::push(PointerInput::Phase phase, double css_x, double css_y) {
  // CSS pixels from the top left to drawing-buffer pixels from the bottom left.
  const float sx = size_.x / css_.x, sy = size_.y / css_.y;
  // The scale comes from the two sizes rather than the pixel ratio, so the canvas edge lands on
  // the buffer edge despite rounding. With 400x800 CSS pixels and an 800x1600 buffer, (100, 200)
  // becomes (200, 1200).
  pointer_.push_back({phase, {static_cast<float>(css_x) * sx, size_.y - static_cast<float>(css_y) * sy}});
  if (wake_) wake_();
}

void WebCanvas::press(double x, double y) {
  held_ = true;
  push(PointerInput::Phase::Down, x, y);
}

void WebCanvas::drag(double x, double y) { push(PointerInput::Phase::Move, x, y); }

// The held state is cleared before push() calls the wake function, so a new press can be accepted
// from then on.
void WebCanvas::lift(double x, double y) {
  held_ = false;
  by_touch_ = false;
  touch_id_ = -1;
  push(PointerInput::Phase::Up, x, y);
}

}  // namespace eng
