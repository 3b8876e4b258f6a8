#include "platform/render/sdf.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr float kInf = 1e20f;

// One-dimensional squared distance transform (Felzenszwalb and Huttenlocher) over `n` samples of
// `grid` spaced `stride` apart, in place.
void edt_1d(float* grid, int stride, int n, SdfScratch& s) {
  float* f = s.f.data();
  float* z = s.z.data();
  int* v = s.v.data();
  v[0] = 0;
  z[0] = -kInf;
  z[1] = kInf;
  f[0] = grid[0];
  // z[0] is minus infinity, so the search for the parabola to replace stops at k = 0.
  for (int q = 1, k = 0; q < n; ++q) {
    f[q] = grid[q * stride];
    float sep;
    for (;;) {
      int r = v[k];
      // Differences first: "infinite" samples would swallow the squares.
      sep = ((f[q] - f[r]) + static_cast<float>(q * q - r * r)) / static_cast<float>(2 * (q - r));
      if (sep > z[k]) break;
      --k;
    }
    ++k;
    v[k] = q;
    z[k] = sep;
    z[k + 1] = kInf;
  }
  for (int q = 0, k = 0; q < n; ++q) {
    while (z[k + 1] < static_cast<float>(q)) ++k;
    int r = v[k];
    float d = static_cast<float>(q - r);
    grid[q * stride] = f[r] + d * d;
  }
}

void edt_2d(float* grid, int w, int h, SdfScratch& s) {
  for (int x = 0; x < w; ++x) edt_1d(grid + x, w, h, s);
  for (int y = 0; y < h; ++y) edt_1d(grid + static_cast<std::size_t>(y) * w, 1, w, s);
}

}  // namespace

void coverage_to_sdf(const uint8_t* coverage, int w, int h, float spread, uint8_t* out, SdfScratch& s) {
  std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  std::size_t longest = static_cast<std::size_t>(std::max(w, h));
  s.outer.resize(n);
  s.inner.resize(n);
  s.f.resize(longest);
  s.v.resize(longest);
  s.z.resize(longest + 1);
  // Partly covered pixels start at their sub-pixel distance from the edge (coverage 0.5 = on it).
  for (std::size_t i = 0; i < n; ++i) {
    float a = static_cast<float>(coverage[i]) / 255.0f;
    if (a >= 1.0f) {
      s.outer[i] = 0;
      s.inner[i] = kInf;
    } else if (a <= 0.0f) {
      s.outer[i] = kInf;
      s.inner[i] = 0;
    } else {
      float o = std::max(0.0f, 0.5f - a), in = std::max(0.0f, a - 0.5f);
      s.outer[i] = o * o;
      s.inner[i] = in * in;
    }
  }
  edt_2d(s.outer.data(), w, h, s);
  edt_2d(s.inner.data(), w, h, s);
  for (std::size_t i = 0; i < n; ++i) {
    float d = std::sqrt(s.outer[i]) - std::sqrt(s.inner[i]);  // > 0 outside
    float v = 0.5f - d / (2.0f * spread);
    out[i] = static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
  }
}

}  // namespace eng
