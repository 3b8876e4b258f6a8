/*
 * Turns a scene into a list of quads and draws them with GL, repeating only the work a change
 * calls for. draw_scene repaints the list when the scene's change count has moved, finish_frame
 * adds the immediate lines and stops early if nothing differs, and submit redraws the damaged
 * rectangles. The list holds the scene's quads first and the line quads from scene_quads_ on, so
 * lines can be replaced without repainting the scene. redraw and capture also go through submit,
 * even when nothing changed. begin_init can run early so the programs build meanwhile; nothing is
 * drawn until init succeeds.
 */
#include "platform/render/gl_renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "platform/core/log.h"
#include "platform/render/gl_program.h"
#include "platform/render/gl_shaders.h"

namespace eng {

namespace {

// Attribute locations, fixed before linking so that all three programs share one set of pointers.
// They have to stay consecutive, because loops run from kPos or kGeom to kOutline, and kPos has to
// stay 0, the one attribute the frame cache's copy reads.
enum Attr : GLuint { kPos = 0, kGeom, kShape, kColor, kTop, kOutline };

// The program that draws a quad of this kind.
Renderer::Family family_of(const Vertex& v) {
  const auto kind = static_cast<ShapeKind>(static_cast<int>(v.kind));
  if (kind == ShapeKind::Glyph) return Renderer::Family::Glyphs;
  if (kind == ShapeKind::Glow) return Renderer::Family::Glows;
  return Renderer::Family::Shapes;
}

}  // namespace

Renderer::Renderer(const FontAtlas& font) : font_(font), painter_(font) {}

Renderer::~Renderer() {
  if (!ready_) return;
  for (const Program& p : programs_) glDeleteProgram(p.id);
  GLuint bufs[] = {vbo_, ibo_};
  glDeleteBuffers(2, bufs);
  glDeleteTextures(1, &atlas_);
}

void Renderer::begin_init() {
  if (begun_) return;
  begun_ = true;
  // The order has to match the values of Family, since draw_run uses the family as the index into
  // programs_.
  const char* prefixes[kFamilies] = {shaders::kShapes, shaders::kGlyphs, shaders::kGlows};
  for (std::size_t f = 0; f < kFamilies; ++f) {
    builds_[f] = start_program(shaders::kVertex, shaders::kFragment,
                               {{kPos, "a_pos"}, {kGeom, "a_geom"}, {kShape, "a_shape"}, {kColor, "a_color"},
                                {kTop, "a_top"}, {kOutline, "a_outline"}},
                               prefixes[f]);
  }
  glFlush();  // the GPU side starts on them now, not at the next frame
}

// Means something only after begin_init: an empty build has program 0, which counts as built.
// Where the context cannot tell, this is true at once and init does the waiting.
bool Renderer::programs_built() const {
  for (const ProgramBuild& b : builds_)
    if (!program_built(b)) return false;
  return true;
}

bool Renderer::init(Log& log) {
  begin_init();
  for (std::size_t f = 0; f < kFamilies; ++f) {
    Program& p = programs_[f];
    p.id = finish_program(builds_[f], log);
    builds_[f] = {};
    if (!p.id) {
      for (std::size_t rest = f + 1; rest < kFamilies; ++rest) finish_program(builds_[rest], log);
      for (const Program& made : programs_) glDeleteProgram(made.id);
      return false;
    }
    p.u_view = glGetUniformLocation(p.id, "u_view");
    p.u_atlas = glGetUniformLocation(p.id, "u_atlas");
  }

  glGenTextures(1, &atlas_);
  glBindTexture(GL_TEXTURE_2D, atlas_);
  // Atlas rows are one byte per pixel and tightly packed. With GL's default alignment of 4, a
  // width of 510 would be read as rows of 512 bytes and the glyphs would shear.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const std::vector<uint8_t>& px = font_.pixels();
  static const uint8_t kBlank = 0;
  // The pixels are copied as they stand now. A font with nothing baked has size 0x0 and no pixels,
  // so it gets a 1x1 texture of one zero byte.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, std::max(font_.width(), 1), std::max(font_.height(), 1), 0, GL_ALPHA,
               GL_UNSIGNED_BYTE, px.empty() ? &kBlank : px.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  grow_buffers(1024);
  // A window that keeps its frame needs no copy of it (the page's canvas).
  cached_ = !window_keeps_frame_ && cache_.init(log);
  ready_ = glGetError() == GL_NO_ERROR;
  if (!ready_) log.line("render: could not create the GL objects");
  return ready_;
}

// Makes room for at least this many quads; the buffers never shrink. Sizes double, so 5000 quads
// on a buffer of 1024 give 8192. Growing the vertex buffer drops its contents, so it has to come
// before the upload.
void Renderer::grow_buffers(std::size_t quads) {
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
    // Indices are 16 bits wide: 16384 quads have 65536 vertices, and the last index, 65532 + 3, is
    // 65535. Larger lists reuse the same indices batch by batch.
    n = std::min(n, DrawList::kMaxQuadsPerBatch);
    std::vector<uint16_t> idx(n * 6);
    for (std::size_t q = 0; q < n; ++q) {
      auto b = static_cast<uint16_t>(q * 4);
      uint16_t* i = &idx[q * 6];
      // Two triangles sharing the edge between corners 1 and 2: quad 2 gives 8, 9, 10 and 10, 9,
      // 11.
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
  // Marks where the scene ends in the list; line quads are appended after it and cut off again by
  // truncate.
  scene_quads_ = list_.quad_count();
  painted_changes_ = scene.change_count();
  painted_ = true;
  ++stats_.scene_paints;
}

void Renderer::draw_scene(Scene& scene) {
  if (suppressed_ || !ready_) return;
  if (force_ || !painted_ || scene.change_count() != painted_changes_) {
    paint(scene);
    scene_dirty_ = true;
  }
}

// Comes after draw_scene, which does the repainting. A frame that had lines is followed by one
// more present even if nothing else changed, because lines_last_ is still set and the old lines
// have to be erased; the frame after that is skipped.
void Renderer::finish_frame(Scene& scene) {
  if (suppressed_ || !ready_) return;
  bool lines = !scene.immediate_lines().lines.empty();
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

// Presents even while suppressed_ is set or nothing changed. The scene is repainted only if its
// change count moved, but the lines are always painted anew.
void Renderer::redraw(Scene& scene) {
  if (!ready_) return;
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
  // Read before present_, because the back buffer may hold nothing after a swap. The window is
  // bound here: the cache's copy leaves it so.
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  if (glGetError() != GL_NO_ERROR) return false;
  rgba.resize(rows.size());
  std::size_t stride = static_cast<std::size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    // GL returns the bottom row first, so rows are flipped: with a height of 3, output row 0 comes
    // from row 2.
    const uint8_t* src = rows.data() + static_cast<std::size_t>(height - 1 - y) * stride;
    uint8_t* dst = rgba.data() + static_cast<std::size_t>(y) * stride;
    std::copy_n(src, stride, dst);
    for (std::size_t x = 3; x < stride; x += 4) dst[x] = 255;  // the window is opaque
  }
  if (present_) present_();
  ++stats_.frames_presented;
  force_ = false;
  return true;
}

void Renderer::submit(const Scene& scene) {
  Vec2 fb = scene.camera().screen_size();
  Viewport v = scene.camera().viewport();
  const auto fw = static_cast<GLsizei>(fb.x), fh = static_cast<GLsizei>(fb.y);
  // Adding 0.5 before the cast rounds to the nearest pixel, so 106.67 becomes 107. The same whole
  // pixels serve the viewport, the scissor and the damage bounds, which keeps them in step.
  GLint vx = static_cast<GLint>(v.x + 0.5f), vy = static_cast<GLint>(v.y + 0.5f);
  GLsizei vw = static_cast<GLsizei>(v.width + 0.5f), vh = static_cast<GLsizei>(v.height + 0.5f);
  const PixelRect canvas{vx, vy, vx + vw, vy + vh};
  // Where the frame is drawn: into the window when its back buffer keeps the last frame, else
  // into the cache when there is one (copied to the window after), else whole into the window.
  bool remade = false;
  const bool cached = !window_keeps_frame_ && cached_ && cache_.bind(fw, fh, remade);
  // The comparison is worth something only if the target still holds the last frame. A remade
  // texture, a forced frame or a plain window has to be drawn whole, so this comes after bind and
  // before compare.
  if (force_ || remade || !(cached || window_keeps_frame_)) damage_.forget();
  damage_.compare(list_, canvas);
  stats_.quads = static_cast<uint32_t>(list_.quad_count());
  stats_.draw_calls = 0;
  stats_.redrawn_pixels = static_cast<uint64_t>(damage_.area());
  if (damage_.full()) {
    // glClear ignores the viewport but obeys the scissor, so the scissor left on by the last frame
    // would keep the letterbox bars from being cleared. Partial frames leave the bars as they are.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, fw, fh);
    glClearColor(letterbox_.r, letterbox_.g, letterbox_.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  if (damage_.full() || damage_.size() > 0) {
    glViewport(vx, vy, vw, vh);
    glEnable(GL_SCISSOR_TEST);
    bind_quads(canvas);
    // Only the changed rectangles are drawn again (the cache keeps the rest), each from the
    // canvas colour up, with every quad: the scissor keeps the drawing inside.
    if (damage_.full()) {
      draw_quads(canvas, false);
    } else {
      for (const PixelRect& r : damage_) draw_quads(r, true);
    }
    // The frame cache's copy reads attribute 0 only; WebGL refuses a draw with others left enabled.
    for (GLuint a = kGeom; a <= kOutline; ++a) glDisableVertexAttribArray(a);
  }
  // Copied even when nothing was damaged, since the window's back buffer does not keep the last
  // frame.
  if (cached) cache_.copy_to_window();
}

// Sets all the state the draws need again each time, because the cache's copy changes the program,
// the array buffer, blending and attribute 0. With no quads it does nothing, and draw_quads then
// only clears.
void Renderer::bind_quads(const PixelRect& canvas) {
  std::size_t quads = list_.quad_count();
  if (quads == 0) return;
  grow_buffers(quads);
  for (const Program& p : programs_) {
    glUseProgram(p.id);
    // The canvas origin and two divided by its size: a canvas 1280 wide gets 1/640, so its width
    // spans the 2 units of clip space.
    glUniform4f(p.u_view, static_cast<float>(canvas.x0), static_cast<float>(canvas.y0),
                2.0f / static_cast<float>(canvas.x1 - canvas.x0), 2.0f / static_cast<float>(canvas.y1 - canvas.y0));
    // The location is -1 when the linked program does not use the atlas.
    if (p.u_atlas >= 0) glUniform1i(p.u_atlas, 0);
  }
  bound_family_ = Family::Glows;  // the last used above
  // No batch has this number, so the first draw_run sets the attribute pointers again.
  bound_batch_ = SIZE_MAX;
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlas_);
  glEnable(GL_BLEND);
  // Source colours are added as they are, so they have to be premultiplied by their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(list_.vertices().size() * sizeof(Vertex)),
                  list_.vertices().data());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  for (GLuint a = kPos; a <= kOutline; ++a) glEnableVertexAttribArray(a);
}

void Renderer::draw_quads(const PixelRect& area, bool cull) {
  glScissor(area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0);
  glClearColor(canvas_.r, canvas_.g, canvas_.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // Runs of quads of one family in list order, one draw each. A quad wholly outside the area is
  // left out of the runs; one inside a run of another family draws nothing (the scissor cuts it).
  const std::vector<Vertex>& v = list_.vertices();
  const std::vector<PixelRect>& boxes = damage_.boxes();
  const std::size_t quads = list_.quad_count();
  std::size_t first = 0, end = 0;
  Family family = Family::Shapes;
  for (std::size_t q = 0; q < quads; ++q) {
    if (cull && !boxes[q].overlaps(area)) continue;
    const Family f = family_of(v[q * 4]);
    // List order is kept because later quads blend over earlier ones. Shapes 0 to 4, glyphs 5 to 7
    // and shape 8 make three draws: [0,5), [5,8) and [8,9). A run also ends at a batch border,
    // such as quad 16384, since one draw can reach only one batch's vertices.
    if (end > first && (f != family || q / DrawList::kMaxQuadsPerBatch != first / DrawList::kMaxQuadsPerBatch)) {
      draw_run(family, first, end);
      first = q;
    } else if (end == first) {
      // True only for the first quad kept: if quads 0 to 2 are culled, the run starts at 3.
      first = q;
    }
    family = f;
    end = q + 1;
  }
  if (end > first) draw_run(family, first, end);
}

// Draws quads [first, end), which have to lie in one batch. The vertex buffer has to be bound, as
// the pointers are offsets into it.
void Renderer::draw_run(Family family, std::size_t first, std::size_t end) {
  if (family != bound_family_) {
    glUseProgram(programs_[static_cast<std::size_t>(family)].id);
    bound_family_ = family;
  }
  const std::size_t batch = first / DrawList::kMaxQuadsPerBatch;
  if (batch != bound_batch_) {
    // No base vertex in GLES2: each batch of 16384 quads points the attributes at its own vertices.
    auto base = reinterpret_cast<const char*>(batch * DrawList::kMaxQuadsPerBatch * 4 * sizeof(Vertex));
    const GLsizei stride = sizeof(Vertex);
    glVertexAttribPointer(kPos, 2, GL_FLOAT, GL_FALSE, stride, base + offsetof(Vertex, x));
    glVertexAttribPointer(kGeom, 4, GL_FLOAT, GL_FALSE, stride, base + offsetof(Vertex, u));
    glVertexAttribPointer(kShape, 4, GL_FLOAT, GL_FALSE, stride, base + offsetof(Vertex, kind));
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, base + offsetof(Vertex, color));
    glVertexAttribPointer(kTop, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, base + offsetof(Vertex, top));
    glVertexAttribPointer(kOutline, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, base + offsetof(Vertex, outline));
    bound_batch_ = batch;
  }
  // Indices count from the batch's start: quad 20000 is number 3616 of batch 1, so its indices
  // begin at byte 3616 * 6 * 2 = 43392.
  const std::size_t in_batch = first - batch * DrawList::kMaxQuadsPerBatch;
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((end - first) * 6), GL_UNSIGNED_SHORT,
                 reinterpret_cast<const void*>(in_batch * 6 * sizeof(uint16_t)));
  ++stats_.draw_calls;
}

}  // namespace eng
