#pragma once
// Signed distance fields from anti-aliased coverage bitmaps (a Euclidean distance transform in
// linear time). Glyphs are baked this way once at start-up; the shader then draws them crisp at
// any size.
#include <cstdint>
#include <vector>

namespace eng {

/// Scratch buffers for coverage_to_sdf, kept between glyphs so baking a set allocates once.
struct SdfScratch {
  std::vector<float> outer, inner, f, z;
  std::vector<int> v;
};

/// Turns `coverage` (w x h, 0..255, row-major) into a distance field written to `out` (same
/// size): 128 on the outline, more inside, less outside, `spread` pixels from 128 to 0 or 255.
void coverage_to_sdf(const uint8_t* coverage, int w, int h, float spread, uint8_t* out, SdfScratch& scratch);

}  // namespace eng
