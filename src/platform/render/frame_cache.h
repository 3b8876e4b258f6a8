#pragma once
// Keeps the last frame in an offscreen texture the size of the framebuffer, so that a frame
// redraws only the rectangles that changed (FrameDamage) and then copies the whole to the
// window, whose back buffer holds nothing after a swap. The copy is one opaque textured triangle
// (OpenGL ES 2 and WebGL 1 have no framebuffer blit), texel for pixel, so the window shows
// exactly the pixels drawn. Owns its GL objects; the renderer draws straight to the window when
// the cache cannot be made.
#include <cstdint>

namespace eng {

class Log;

class FrameCache {
 public:
  /// The texture unit the cached frame is sampled from (the renderer's atlas is on unit 0).
  static constexpr int kTextureUnit = 1;

  FrameCache() = default;
  ~FrameCache();
  FrameCache(const FrameCache&) = delete;
  FrameCache& operator=(const FrameCache&) = delete;

  /// Creates the copy program in the current context; false (with a log line) when it cannot.
  bool init(Log& log);
  /// Binds the offscreen frame of `width` x `height` pixels for drawing, made anew when the size
  /// changed (`remade`: its pixels are undefined). False when there is no cache: the window is
  /// bound instead.
  bool bind(int width, int height, bool& remade);
  /// Copies the offscreen frame to the window (framebuffer 0), which is left bound.
  void copy_to_window();

 private:
  void release_target();

  Log* log_ = nullptr;
  uint32_t program_ = 0, triangle_ = 0, texture_ = 0, framebuffer_ = 0;
  int u_frame_ = -1;
  int width_ = 0, height_ = 0;
  bool failed_ = false;  // the target could not be made at this size (said once)
};

}  // namespace eng
