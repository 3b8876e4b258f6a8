#include "platform/render/frame_damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {

namespace {

// How far ahead in either list a change may push the next quad the two lists share (a trace
// segment or a letter's look added in the middle of the list shifts everything after it).
constexpr std::size_t kLookAhead = 24;
// Past this share of the canvas, rectangles save nothing over one full redraw.
constexpr double kFullShare = 0.6;

constexpr std::size_t kQuadBytes = 4 * sizeof(Vertex);

uint64_t quad_hash(const Vertex* q) {
  static_assert(kQuadBytes % 8 == 0, "a quad is whole 64-bit words");
  uint64_t h = 0x9e3779b97f4a7c15ull;
  const auto* bytes = reinterpret_cast<const unsigned char*>(q);
  for (std::size_t i = 0; i < kQuadBytes; i += 8) {
    uint64_t w;
    std::memcpy(&w, bytes + i, 8);
    h = (h ^ w) * 0xff51afd7ed558ccdull;
    h ^= h >> 32;
  }
  return h;
}

// The pixels a quad can touch: a pixel is drawn when its centre is inside, so its box rounded out.
// Far outside the framebuffer is as good as its edge (and keeps the ints in range); a corner that
// is not a number could be anywhere.
PixelRect quad_box(const Vertex* q) {
  constexpr float kFar = 1.0e6f;
  float x0 = kFar, x1 = -kFar, y0 = kFar, y1 = -kFar;
  for (int i = 0; i < 4; ++i) {
    if (std::isnan(q[i].x) || std::isnan(q[i].y)) return {-1000000, -1000000, 1000000, 1000000};
    x0 = std::min(x0, q[i].x), x1 = std::max(x1, q[i].x);
    y0 = std::min(y0, q[i].y), y1 = std::max(y1, q[i].y);
  }
  auto px = [&](float v) { return static_cast<int>(std::clamp(v, -kFar, kFar)); };
  return {px(std::floor(x0)), px(std::floor(y0)), px(std::ceil(x1)), px(std::ceil(y1))};
}

PixelRect clip(const PixelRect& a, const PixelRect& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

PixelRect join(const PixelRect& a, const PixelRect& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

}  // namespace

long long FrameDamage::area() const {
  if (full_) return bounds_.area();
  long long sum = 0;
  for (const PixelRect& r : *this) sum += r.area();
  return sum;
}

void FrameDamage::damage(const PixelRect& quad) {
  PixelRect box = clip(quad, bounds_);
  if (box.empty()) return;
  // Rectangles stay disjoint: a box that overlaps one takes it in (and may then overlap another).
  for (std::size_t i = 0; i < count_;) {
    if (rects_[i].overlaps(box)) {
      box = join(box, rects_[i]);
      rects_[i] = rects_[--count_];
      i = 0;
    } else {
      ++i;
    }
  }
  if (count_ < kMaxRects) {
    rects_[count_++] = box;
    return;
  }
  // No room: join the box with the rectangle that grows least by it.
  std::size_t best = 0;
  long long best_growth = 0;
  for (std::size_t i = 0; i < count_; ++i) {
    long long growth = join(rects_[i], box).area() - rects_[i].area();
    if (i == 0 || growth < best_growth) best = i, best_growth = growth;
  }
  PixelRect joined = join(rects_[best], box);
  rects_[best] = rects_[--count_];
  damage(joined);
}

void FrameDamage::finish() {
  if (!full_ && static_cast<double>(area()) >= kFullShare * static_cast<double>(bounds_.area())) full_ = true;
  if (full_) count_ = 0;
}

void FrameDamage::compare(const DrawList& now, PixelRect bounds) {
  const Vertex* next = now.vertices().data();
  const std::size_t m = now.quad_count();
  // Both lists' buffers grow together, so that swapping them below never leaves one short.
  now_hash_.resize(m);
  now_box_.resize(m);
  last_hash_.reserve(m);
  last_box_.reserve(m);
  for (std::size_t q = 0; q < m; ++q) {
    now_hash_[q] = quad_hash(next + q * 4);
    now_box_[q] = quad_box(next + q * 4);
  }

  const bool same_bounds = bounds.x0 == bounds_.x0 && bounds.y0 == bounds_.y0 && bounds.x1 == bounds_.x1 &&
                           bounds.y1 == bounds_.y1;
  full_ = !known_ || !same_bounds;
  bounds_ = bounds;
  count_ = 0;
  const Vertex* last = last_.data();
  const std::size_t n = last_.size() / 4;
  auto same = [&](std::size_t a, std::size_t b) {
    return last_hash_[a] == now_hash_[b] && std::memcmp(last + a * 4, next + b * 4, kQuadBytes) == 0;
  };
  // Walk both lists; where they part, find the nearest pair of quads they share again (the
  // fewest quads skipped in both) and damage what was skipped. Shared quads stay in order.
  const long long give_up = static_cast<long long>(kFullShare * static_cast<double>(bounds.area()));
  std::size_t i = 0, j = 0;
  while (!full_ && (i < n || j < m)) {
    if (i < n && j < m && same(i, j)) {
      ++i, ++j;
      continue;
    }
    std::size_t skip_last = n - i, skip_now = m - j;  // to the end of both, if they never meet again
    bool met = false;
    for (std::size_t k = 1; k <= 2 * kLookAhead && !met; ++k) {
      for (std::size_t a = k > kLookAhead ? k - kLookAhead : 0; a <= std::min(k, kLookAhead); ++a) {
        const std::size_t b = k - a;
        if (i + a < n && j + b < m && same(i + a, j + b)) {
          skip_last = a, skip_now = b, met = true;
          break;
        }
      }
    }
    if (!met && i < n && j < m) skip_last = skip_now = 1;  // a quad changed in place: look again after it
    for (std::size_t q = 0; q < skip_last && i < n; ++q, ++i) damage(last_box_[i]);
    for (std::size_t q = 0; q < skip_now && j < m; ++q, ++j) damage(now_box_[j]);
    if (area() >= give_up) full_ = true;
  }
  finish();
  last_.assign(now.vertices().begin(), now.vertices().end());
  last_hash_.swap(now_hash_);
  last_box_.swap(now_box_);
  known_ = true;
}

}  // namespace eng
