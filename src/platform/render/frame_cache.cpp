/*
 * Draws frames into a texture that outlives the window's swap, then puts that texture on the
 * window. init has to succeed first, since without its program bind falls back to the window;
 * after that a frame goes through bind, the drawing and copy_to_window, in that order. The texture
 * and its framebuffer are kept while the size stays the same, and bind replaces them when it
 * changes.
 */
#include "platform/render/frame_cache.h"

#include <GLES2/gl2.h>

#include <string>

#include "platform/core/log.h"
#include "platform/render/gl_program.h"
#include "platform/render/gl_shaders.h"

namespace eng {

FrameCache::~FrameCache() {
  release_target();
  if (program_) glDeleteProgram(program_);
  if (triangle_) glDeleteBuffers(1, &triangle_);
}

bool FrameCache::init(Log& log) {
  log_ = &log;
  program_ = link_program(shaders::kCopyVertex, shaders::kCopyFragment, {{0, "a_corner"}}, log);
  if (!program_) return false;
  u_frame_ = glGetUniformLocation(program_, "u_frame");
  // The clip square as a strip of two triangles.
  static const float kCorners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
  glGenBuffers(1, &triangle_);
  glBindBuffer(GL_ARRAY_BUFFER, triangle_);
  glBufferData(GL_ARRAY_BUFFER, sizeof kCorners, kCorners, GL_STATIC_DRAW);
  return glGetError() == GL_NO_ERROR;
}

// The names go back to 0, so a second call deletes nothing.
void FrameCache::release_target() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (texture_) glDeleteTextures(1, &texture_);
  framebuffer_ = texture_ = 0;
  width_ = height_ = 0;
}

bool FrameCache::bind(int width, int height, bool& remade) {
  remade = false;
  if (!program_ || width <= 0 || height <= 0) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return false;
  }
  if (width != width_ || height != height_) {
    release_target();
    // A new size gets its own try, even after another size failed.
    failed_ = false;
    glGenTextures(1, &texture_);
    // The work is done on unit 1 and the active unit is put back to 0 after it, so the atlas bound
    // there stays bound.
    glActiveTexture(GL_TEXTURE0 + kTextureUnit);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Any size (WebGL 1 allows other than powers of two with these): texel for pixel, no mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glActiveTexture(GL_TEXTURE0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE || glGetError() != GL_NO_ERROR) {
      if (log_) log_->line("render: no offscreen frame of " + std::to_string(width) + "x" + std::to_string(height) +
                           "; every frame is drawn whole");
      // This zeroes the stored size too, which is why width_ and height_ are set only after it.
      release_target();
      failed_ = true;
    } else {
      remade = true;
    }
    width_ = width, height_ = height;  // a failed size is not tried again until the size changes
  }
  if (failed_) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return false;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  return true;
}

// Needs a successful bind before it. The renderer leaves scissor and blending on after drawing;
// here they would cut the copy or mix it with the window's old pixels. Attribute 0 is pointed at
// the corners but not enabled, so the caller has to leave it enabled.
void FrameCache::copy_to_window() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width_, height_);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glUseProgram(program_);
  glActiveTexture(GL_TEXTURE0 + kTextureUnit);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glActiveTexture(GL_TEXTURE0);
  glUniform1i(u_frame_, kTextureUnit);
  glBindBuffer(GL_ARRAY_BUFFER, triangle_);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace eng
