#pragma once
// The game's font, loaded and baked once per process, for render tests and benchmarks.
#include "platform/core/log.h"
#include "platform/render/font_atlas.h"

inline const eng::FontAtlas& baked_font() {
  static eng::FontAtlas* f = [] {
    auto* a = new eng::FontAtlas;  // kept for the whole process
    eng::Log log;
    if (a->load_file(eng::FontAtlas::kDefaultFont, log)) a->bake(eng::FontAtlas::game_glyph_set());
    return a;
  }();
  return *f;
}
