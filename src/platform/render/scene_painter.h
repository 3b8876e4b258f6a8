#pragma once
// Turns a scene into the frame's draw list: objects in hierarchy order (roots in order, each
// object before its children, later siblings on top), each object's components in attach order;
// images (with their shadow effect first), texts, polylines, then the immediate lines on top.
// Group alpha multiplies down the tree; inactive objects, disabled components, templates and
// objects being removed are not drawn. World units map to framebuffer pixels through the camera,
// so a turn about the vertical axis draws as the squash it is. Pure CPU: no GL here.
#include <cstdint>

#include "platform/render/draw_list.h"
#include "platform/render/font_atlas.h"
#include "platform/render/text_layout.h"

namespace eng {

class Scene;
class GameObject;
class Image;
class Text;
class Shadow;
class Polyline;
struct ImmediateLines;

class ScenePainter {
 public:
  explicit ScenePainter(const FontAtlas& font) : font_(font) {}

  /// Clears `out` and fills it with the scene (without the immediate lines).
  void paint_scene(const Scene& scene, DrawList& out);
  /// Appends the immediate lines (world units, drawn a fixed pixel width).
  void paint_lines(const Scene& scene, const ImmediateLines& lines, DrawList& out);
  /// Forgets layouts of texts that are gone; once per drawn frame.
  void end_frame() { texts_.end_frame(); }
  const TextLayoutCache& text_cache() const { return texts_; }

  /// Pixels of the framebuffer per world unit and the pixel of the world origin.
  static float pixels_per_world(const Scene& scene);

 private:
  void visit(const GameObject& o, float alpha, DrawList& out);
  void paint_image(const GameObject& o, const Image& img, const Shadow* shadow, float alpha, DrawList& out);
  void paint_text(const GameObject& o, const Text& text, const Shadow* shadow, float alpha, DrawList& out);
  void paint_polyline(const GameObject& o, const Polyline& line, float alpha, DrawList& out);
  PixelFrame frame_of(const GameObject& o) const;
  Vec2 to_pixels(Vec3 world) const;

  const FontAtlas& font_;
  TextLayoutCache texts_;
  const Scene* scene_ = nullptr;
  float ppw_ = 1;     // pixels per world unit
  Vec2 centre_;       // pixel of the world origin
};

}  // namespace eng
