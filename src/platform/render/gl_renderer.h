#pragma once
// The OpenGL ES 2 renderer (WebGL 1 subset: no vertex arrays objects, no instancing, no buffer
// mapping, 16-bit indices). It is the scene's FrameDrawer: each frame it repaints the draw list
// only when the scene's change count moved, adds the immediate lines, and draws it in list order
// from one vertex buffer and one atlas texture, one draw call for each run of quads of one
// family (shapes, glyphs, glows: a program each). The frame is kept offscreen
// (in the window's back buffer when it keeps it, else in a FrameCache): only the rectangles where the new draw list differs from the last (FrameDamage)
// are drawn again, and the whole is copied to the window, so a drag that moves a line and a glow
// does not repaint the board and the background. A frame where nothing changed draws and presents
// nothing. Buffers grow to the largest frame and are then reused, so a steady frame allocates and
// uploads no texture.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/draw_list.h"
#include "platform/render/font_atlas.h"
#include "platform/render/frame_cache.h"
#include "platform/render/frame_damage.h"
#include "platform/render/gl_program.h"
#include "platform/render/scene_painter.h"
#include "platform/scene/scene.h"

namespace eng {

class Log;

class Renderer : public FrameDrawer {
 public:
  /// The families of quads, a program each.
  enum class Family : uint8_t { Shapes = 0, Glyphs, Glows };

  struct Stats {
    uint64_t frames_presented = 0;
    uint32_t draw_calls = 0;      // last frame
    uint32_t quads = 0;           // last frame
    uint64_t redrawn_pixels = 0;  // last frame: pixels drawn again (the rest kept from before)
    uint64_t scene_paints = 0;
  };

  explicit Renderer(const FontAtlas& font);
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Creates the GL objects in the current context; false (with a log line) when it cannot.
  /// Begins the shaders' build first unless begin_init did.
  bool init(Log& log);
  /// Asks the GL to build the shader programs without waiting for them, so that the GPU side
  /// builds them while the caller does other work; init finishes. (The frame cache's program is
  /// built only for a window that does not keep its frame: set that first.)
  void begin_init();
  /// Whether init would find the shader programs built, asked without waiting (true where the
  /// context cannot tell).
  bool programs_built() const;
  /// Called after a frame has been drawn into the back buffer (swap buffers on the desktop).
  void set_present(std::function<void()> present) { present_ = std::move(present); }
  /// The colour of the bars around the letterboxed canvas, and of the canvas below everything.
  void set_clear_colors(Color letterbox, Color canvas) {
    letterbox_ = letterbox;
    canvas_ = canvas;
  }
  /// Whether the window's back buffer still holds the last frame after a present (EGL's preserved
  /// swap): the changed rectangles are then drawn straight into it, with no offscreen copy.
  void set_window_keeps_frame(bool on) {
    window_keeps_frame_ = on;
    force_ = true;
  }
  /// While suppressed, frames are neither painted nor drawn (catch-up frames of the game loop).
  void set_suppressed(bool on) { suppressed_ = on; }
  /// The next frame draws even if the scene did not change (resize, expose, a new scene).
  void invalidate() { force_ = true; }

  void draw_scene(Scene& scene) override;
  void finish_frame(Scene& scene) override;

  /// Draws the scene as it is now (with the last frame's immediate lines) and presents it.
  void redraw(Scene& scene);
  /// Draws the scene as it is now and reads the frame back as RGBA rows, top row first.
  bool capture(Scene& scene, int& width, int& height, std::vector<uint8_t>& rgba);

  const Stats& stats() const { return stats_; }
  const DrawList& draw_list() const { return list_; }

 private:
  void paint(Scene& scene);
  void submit(const Scene& scene);
  void grow_buffers(std::size_t quads);
  void bind_quads(const PixelRect& canvas);
  void draw_quads(const PixelRect& area, bool cull);
  void draw_run(Family family, std::size_t first, std::size_t end);

  static constexpr std::size_t kFamilies = 3;
  struct Program {
    uint32_t id = 0;
    int u_view = -1, u_atlas = -1;
  };

  const FontAtlas& font_;
  ScenePainter painter_;
  DrawList list_;
  FrameDamage damage_;
  FrameCache cache_;
  std::function<void()> present_;
  Color letterbox_{0, 0, 0, 1};
  Color canvas_{0, 0, 0, 1};
  std::array<Program, kFamilies> programs_{};
  std::array<ProgramBuild, kFamilies> builds_{};  // between begin_init and init
  bool begun_ = false;
  uint32_t vbo_ = 0, ibo_ = 0, atlas_ = 0;
  Family bound_family_ = Family::Shapes;  // during a frame's drawing
  std::size_t bound_batch_ = 0;
  std::size_t vbo_quads_ = 0, ibo_quads_ = 0;
  std::size_t scene_quads_ = 0;
  uint64_t painted_changes_ = 0;
  bool painted_ = false;
  bool scene_dirty_ = false;
  bool lines_last_ = false;
  bool suppressed_ = false;
  bool force_ = true;
  bool ready_ = false;
  bool cached_ = false;  // the frame cache's program was made
  bool window_keeps_frame_ = false;
  Stats stats_;
};

}  // namespace eng
