#pragma once
// Named icons ("home", "gear", "coin", ...) drawn from the same primitives as pictures (boxes,
// circles, rings, capsules and font glyphs), so they stay crisp at any size and batch with
// everything else.
#include <string_view>

#include "platform/render/draw_list.h"
#include "platform/render/font_atlas.h"

namespace eng {

/// Draws icon `name` filling the square inscribed in the rectangle of half size `half` centred in
/// `frame`, in `color`; false when the name is unknown (nothing drawn).
bool draw_icon(std::string_view name, const PixelFrame& frame, Vec2 half, Color color, float alpha,
               const FontAtlas& font, DrawList& out);

}  // namespace eng
