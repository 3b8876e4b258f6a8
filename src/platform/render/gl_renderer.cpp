/*
 * Draws a scene through OpenGL ES 2 by keeping a painted list of quads and sending it to the GPU
 * when something has changed. init() must succeed first; until then the drawing calls do nothing.
 * In a frame, draw_scene() repaints the list if needed, then finish_frame() appends the immediate
 * lines, submits and presents. scene_quads_ marks where the scene's quads end, so one frame's
 * lines can be cut off before the next. redraw() and capture() submit without waiting for a
 * change.
 */
#include "platform/render/gl_renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "platform/core/log.h"
#include "platform/render/gl_shaders.h"

namespace eng {

namespace {

// Attribute locations, bound by name before linking. They must stay consecutive from kPos to
// kOutline, since submit() enables them in a loop over that range.
enum Attr : GLuint { kPos = 0, kGeom, kShape, kColor, kTop, kOutline };

// Compiles without asking how it went: a status query waits for the compiler (a round trip to
// the browser's GPU process), so the program's link status is asked once, after linking, and a
// shader's own status only when the link failed.
GLuint compile(GLenum type, const char* src) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  return s;
}

// Why a program did not link: the first shader that did not compile, else the link log.
std::string link_failure(GLuint program, std::initializer_list<GLuint> shaders) {
  char msg[1024] = {};
  for (GLuint s : shaders) {
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
      glGetShaderInfoLog(s, sizeof msg, nullptr, msg);
      return std::string("render: shader did not compile: ") + msg;
    }
  }
  glGetProgramInfoLog(program, sizeof msg, nullptr, msg);
  return std::string("render: shader program did not link: ") + msg;
}

}  // namespace

// The font is held by reference, so it must outlive the renderer, and it must be baked before
// init(), which uploads its pixels once.
Renderer::Renderer(const FontAtlas& font) : font_(font), painter_(font) {}

Renderer::~Renderer() {
  if (!ready_) return;
  glDeleteProgram(program_);
  GLuint bufs[] = {vbo_, ibo_};
  glDeleteBuffers(2, bufs);
  glDeleteTextures(1, &atlas_);
}

bool Renderer::init(Log& log) {
  GLuint vs = compile(GL_VERTEX_SHADER, shaders::kVertex);
  GLuint fs = compile(GL_FRAGMENT_SHADER, shaders::kFragment);
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glBindAttribLocation(program_, kPos, "a_pos");
  glBindAttribLocation(program_, kGeom, "a_geom");
  glBindAttribLocation(program_, kShape, "a_shape");
  glBindAttribLocation(program_, kColor, "a_color");
  glBindAttribLocation(program_, kTop, "a_top");
  glBindAttribLocation(program_, kOutline, "a_outline");
  glLinkProgram(program_);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  // This has to come before the shaders are deleted, as link_failure() queries their status and
  // logs.
  if (!ok) log.line(link_failure(program_, {vs, fs}));
  glDeleteShader(vs);
  glDeleteShader(fs);
  if (!ok) {
    glDeleteProgram(program_);
    program_ = 0;
    return false;
  }
  u_view_ = glGetUniformLocation(program_, "u_view");
  u_atlas_ = glGetUniformLocation(program_, "u_atlas");

  glGenTextures(1, &atlas_);
  glBindTexture(GL_TEXTURE_2D, atlas_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const std::vector<uint8_t>& px = font_.pixels();
  static const uint8_t kBlank = 0;
  // An atlas not yet baked is 0 by 0, so one blank texel stands in. GL_ALPHA puts the field in the
  // alpha channel, where the fragment shader reads it.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, std::max(font_.width(), 1), std::max(font_.height(), 1), 0, GL_ALPHA,
               GL_UNSIGNED_BYTE, px.empty() ? &kBlank : px.data());
  // The default minifying filter expects mipmaps; without this line the texture would be
  // incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  grow_buffers(1024);
  ready_ = glGetError() == GL_NO_ERROR;
  if (!ready_) log.line("render: could not create the GL objects");
  return ready_;
}

void Renderer::grow_buffers(std::size_t quads) {
  // Capacity doubles, so growth is rare: with room for 1024 quads, a frame of 3000 gets 4096.
  // glBufferData drops the old contents, so this must run before the vertices are uploaded.
  if (quads > vbo_quads_) {
    std::size_t n = std::max<std::size_t>(vbo_quads_ * 2, 1024);
    while (n < quads) n *= 2;
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(n * 4 * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
    vbo_quads_ = n;
  }
  // Every primitive is a quad, so the index buffer is one fixed pattern, written once per size.
  std::size_t want = std::min(std::max(quads, std::size_t{1024}), DrawList::kMaxQuadsPerBatch);
  if (want > ibo_quads_) {
    std::size_t n = std::max<std::size_t>(ibo_quads_ * 2, 1024);
    while (n < want) n *= 2;
    n = std::min(n, DrawList::kMaxQuadsPerBatch);
    std::vector<uint16_t> idx(n * 6);
    // Quad 0 gives 0, 1, 2 and 2, 1, 3; quad 1 gives 4, 5, 6 and 6, 5, 7. Corners 1 and 2 must
    // therefore lie opposite each other. At 16384 quads the last index is 65535, the largest that
    // 16 bits hold, hence the cap on n.
    for (std::size_t q = 0; q < n; ++q) {
      auto b = static_cast<uint16_t>(q * 4);
      uint16_t* i = &idx[q * 6];
      i[0] = b, i[1] = static_cast<uint16_t>(b + 1), i[2] = static_cast<uint16_t>(b + 2);
      i[3] = static_cast<uint16_t>(b + 2), i[4] = static_cast<uint16_t>(b + 1), i[5] = static_cast<uint16_t>(b + 3);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint16_t)), idx.data(),
                 GL_STATIC_DRAW);
    ibo_quads_ = n;
  }
}

void Renderer::paint(Scene& scene) {
  painter_.paint_scene(scene, list_);
  painter_.end_frame();
  scene_quads_ = list_.quad_count();
  painted_changes_ = scene.change_count();
  painted_ = true;
  ++stats_.scene_paints;
}

void Renderer::draw_scene(Scene& scene) {
  // A suppressed frame leaves the stored change count alone, so its changes are still painted by
  // the first frame that is drawn.
  if (suppressed_ || !ready_) return;
  if (force_ || !painted_ || scene.change_count() != painted_changes_) {
    paint(scene);
    scene_dirty_ = true;
  }
}

void Renderer::finish_frame(Scene& scene) {
  if (suppressed_ || !ready_) return;
  bool lines = !scene.immediate_lines().lines.empty();
  // lines_last_ asks for one more frame after the lines vanish, to wipe them off the screen; the
  // frame after that draws nothing if the scene stays still.
  if (!scene_dirty_ && !force_ && !lines && !lines_last_) return;
  list_.truncate(scene_quads_);
  if (lines) painter_.paint_lines(scene, scene.immediate_lines(), list_);
  lines_last_ = lines;
  submit(scene);
  if (present_) present_();
  ++stats_.frames_presented;
  scene_dirty_ = false;
  force_ = false;
}

void Renderer::redraw(Scene& scene) {
  if (!ready_) return;
  // Works even while suppressed, and leaves scene_dirty_ alone, so a paint made by draw_scene()
  // still gets its turn in finish_frame().
  if (!painted_ || scene.change_count() != painted_changes_) paint(scene);
  list_.truncate(scene_quads_);
  painter_.paint_lines(scene, scene.immediate_lines(), list_);
  submit(scene);
  if (present_) present_();
  ++stats_.frames_presented;
  force_ = false;
}

bool Renderer::capture(Scene& scene, int& width, int& height, std::vector<uint8_t>& rgba) {
  if (!ready_) return false;
  paint(scene);
  list_.truncate(scene_quads_);
  painter_.paint_lines(scene, scene.immediate_lines(), list_);
  submit(scene);
  Vec2 fb = scene.camera().screen_size();
  width = static_cast<int>(fb.x);
  height = static_cast<int>(fb.y);
  std::vector<uint8_t> rows(static_cast<std::size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // Read before presenting, since swapping may leave the back buffer undefined. GL returns the
  // bottom row first, so the loop below flips them: of three rows, output row 0 comes from row 2.
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  if (glGetError() != GL_NO_ERROR) return false;
  rgba.resize(rows.size());
  std::size_t stride = static_cast<std::size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    const uint8_t* src = rows.data() + static_cast<std::size_t>(height - 1 - y) * stride;
    uint8_t* dst = rgba.data() + static_cast<std::size_t>(y) * stride;
    std::copy_n(src, stride, dst);
    for (std::size_t x = 3; x < stride; x += 4) dst[x] = 255;  // the window is opaque
  }
  if (present_) present_();
  ++stats_.frames_presented;
  return true;
}

void Renderer::submit(const Scene& scene) {
  Vec2 fb = scene.camera().screen_size();
  Viewport v = scene.camera().viewport();
  // glClear obeys the scissor but not the viewport. A previous frame leaves the scissor on, so it
  // goes off to clear the bars and on again to clear just the canvas.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, static_cast<GLsizei>(fb.x), static_cast<GLsizei>(fb.y));
  glClearColor(letterbox_.r, letterbox_.g, letterbox_.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  GLint vx = static_cast<GLint>(v.x + 0.5f), vy = static_cast<GLint>(v.y + 0.5f);
  GLsizei vw = static_cast<GLsizei>(v.width + 0.5f), vh = static_cast<GLsizei>(v.height + 0.5f);
  glViewport(vx, vy, vw, vh);
  glEnable(GL_SCISSOR_TEST);
  glScissor(vx, vy, vw, vh);
  glClearColor(canvas_.r, canvas_.g, canvas_.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);

  std::size_t quads = list_.quad_count();
  stats_.quads = static_cast<uint32_t>(quads);
  stats_.draw_calls = 0;
  if (quads == 0) return;
  grow_buffers(quads);
  glUseProgram(program_);
  // Maps window pixels to clip space using the rounded viewport: with vx = 100 and vw = 800, x =
  // 100 becomes -1 and x = 900 becomes 1.
  glUniform4f(u_view_, static_cast<float>(vx), static_cast<float>(vy), 2.0f / static_cast<float>(vw),
              2.0f / static_cast<float>(vh));
  glUniform1i(u_atlas_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlas_);
  glEnable(GL_BLEND);
  // The shader has already multiplied colour by alpha, so the source factor is one. With depth
  // testing off, list order decides what lies on top.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(list_.vertices().size() * sizeof(Vertex)),
                  list_.vertices().data());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  for (GLuint a = kPos; a <= kOutline; ++a) glEnableVertexAttribArray(a);
  // 20,000 quads make two batches, 16384 and 3616. The index pattern starts at 0 in each, so only
  // the attribute offsets move.
  for (std::size_t first = 0; first < quads; first += DrawList::kMaxQuadsPerBatch) {
    std::size_t n = std::min(quads - first, DrawList::kMaxQuadsPerBatch);
    // No base vertex in GLES2: each batch points the attributes at its own vertices.
    auto base = reinterpret_cast<const char*>(first * 4 * sizeof(Vertex));
    const GLsizei stride = sizeof(Vertex);
    glVertexAttribPointer(kPos, 2, GL_FLOAT, GL_FALSE, stride, base + offsetof(Vertex, x));
    // Takes four floats from `u`, so the next three fields of Vertex must be floats right behind
    // it, and likewise after `kind`. The byte colours below are normalised, 255 becoming 1.0.
    glVertexAttribPointer(kGeom, 4, GL_FLOAT, GL_FALSE, stride, base + offsetof(Vertex, u));
    glVertexAttribPointer(kShape, 4, GL_FLOAT, GL_FALSE, stride, base + offsetof(Vertex, kind));
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, base + offsetof(Vertex, color));
    glVertexAttribPointer(kTop, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, base + offsetof(Vertex, top));
    glVertexAttribPointer(kOutline, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, base + offsetof(Vertex, outline));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(n * 6), GL_UNSIGNED_SHORT, nullptr);
    ++stats_.draw_calls;
  }
}

}  // namespace eng
