#pragma once
// The game's one font, baked once into a single-channel atlas of signed distance fields: every
// glyph the game can show (ASCII, Latin-1, the Turkish letters, digits and a few symbols). The
// atlas is plain CPU memory; the renderer uploads it once. Metrics are in em units (1 = the font
// size), y up from the baseline.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Log;

class FontAtlas {
 public:
  struct Glyph {
    float advance = 0;                       // em
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;    // quad from the pen position, em, y up
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;    // atlas coordinates, v down
    bool drawn = false;                      // false for blanks (space)
  };

  static constexpr int kEmPixels = 48;       // bake size: pixels per em in the atlas
  static constexpr float kSpread = 6.0f;     // atlas pixels from the outline to the field's ends
  static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  FontAtlas();
  ~FontAtlas();
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  /// Reads a TrueType file; false (with one log line) when it is missing or not a font.
  bool load_file(const std::string& path, Log& log);
  bool load_memory(std::vector<uint8_t> ttf, Log& log);
  bool loaded() const { return font_ != nullptr; }

  /// Bakes `codepoints` (those the font has) into the atlas. Call once, after load; it is pure CPU
  /// work and may run on another thread than the one that later draws.
  void bake(std::u32string_view codepoints);
  /// The same bake in steps, so no one step holds a thread long (the page's start-up): the
  /// begin lays every glyph out (metrics, places, cheap), each step draws the fields of up to
  /// `count` more; true once all are drawn. Glyphs not drawn yet have their metrics but blank
  /// pixels.
  void begin_bake(std::u32string_view codepoints);
  bool bake_step(std::size_t count);
  /// The glyphs the game needs.
  static std::u32string game_glyph_set();

  /// The glyph of `cp`, or of '?' when the atlas lacks it.
  const Glyph& glyph(char32_t cp) const;
  bool has(char32_t cp) const;
  /// Horizontal kerning between two code points, em.
  float kern(char32_t a, char32_t b) const;

  float ascent() const { return ascent_; }
  float descent() const { return descent_; }  // negative
  float cap_height() const { return cap_height_; }
  float line_height() const { return ascent_ - descent_ + line_gap_; }

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  std::size_t glyph_count() const { return glyphs_.size(); }

 private:
  struct Font;
  struct Baking;
  int slot(char32_t cp) const;

  std::unique_ptr<Font> font_;
  std::unique_ptr<Baking> baking_;  // between begin_bake and the last bake_step
  std::vector<Glyph> glyphs_;
  std::vector<int> glyph_index_;             // font glyph index per slot
  std::vector<int16_t> slot_of_;             // code point -> slot, -1 when absent
  mutable std::vector<int16_t> kern_cache_;  // slot pairs, font units; kUnknown until asked
  float scale_ = 0;                          // em per font unit
  float ascent_ = 0.8f, descent_ = -0.2f, line_gap_ = 0, cap_height_ = 0.7f;
  int fallback_ = -1;
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
};

}  // namespace eng
