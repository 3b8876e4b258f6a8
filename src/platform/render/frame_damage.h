#pragma once
// Finds what a frame must redraw: it compares the frame's draw list with the last frame's and
// gives the few framebuffer rectangles whose pixels can differ. A quad found in both lists in the
// same order (the same bytes) is unchanged; every other quad, gone or new, damages its bounding
// box. Outside those boxes each pixel is covered by the same quads in the same order as before,
// so it keeps its colour, and redrawing the whole list clipped to the boxes gives the same frame
// as a full redraw. Pure CPU: no GL here. Buffers grow to the largest frame and are then reused.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/draw_list.h"

namespace eng {

/// Whole framebuffer pixels, x0 and y0 inside, x1 and y1 just outside; y up as in GL.
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
  bool overlaps(const PixelRect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

class FrameDamage {
 public:
  /// At most this many rectangles; more changes are merged into them.
  static constexpr std::size_t kMaxRects = 4;

  /// Compares `now` with the list given last time. `bounds` is the area drawn (the canvas); a
  /// frame with other bounds than the last, the first frame, or one after forget() is full.
  void compare(const DrawList& now, PixelRect bounds);
  /// The next compare() gives a full frame (the kept pixels are lost or stale).
  void forget() { known_ = false; }

  /// Whether the whole of `bounds` must be drawn (no earlier frame to keep, or most of it changed).
  bool full() const { return full_; }
  /// The rectangles to redraw (inside `bounds`, disjoint), when not full; none when nothing changed.
  const PixelRect* begin() const { return rects_.data(); }
  const PixelRect* end() const { return rects_.data() + count_; }
  std::size_t size() const { return count_; }
  /// Pixels the frame redraws.
  long long area() const;
  /// The pixels each quad of the list last compared can touch (not clipped to the bounds).
  const std::vector<PixelRect>& boxes() const { return last_box_; }

 private:
  void damage(const PixelRect& box);
  void finish();

  std::vector<Vertex> last_;            // the last frame's quads
  std::vector<uint64_t> last_hash_, now_hash_;
  std::vector<PixelRect> last_box_, now_box_;
  std::array<PixelRect, kMaxRects> rects_{};
  std::size_t count_ = 0;
  PixelRect bounds_;
  bool known_ = false;
  bool full_ = true;
};

}  // namespace eng
