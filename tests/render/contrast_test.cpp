// The palette keeps text readable: WCAG 2 contrast ratios of every text colour on what it is drawn
// over (translucent colours composited over the lightest background behind them). Large bold
// text (the wheel, buttons, titles) needs 3:1, everything else 4.5:1.
#include <gtest/gtest.h>

#include <cmath>

#include "scene/theme.h"

namespace {

// Turns one sRGB component from 0 to 1 into linear light, with a straight segment near black and a
// power curve above it: 0.5 becomes about 0.214.
float channel(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
// The weights add up to 1, so white gives 1 and black 0. Alpha is ignored; translucent colours
// have to go through over() first.
float luminance(eng::Color c) { return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b); }
// Blends top onto a backdrop taken as opaque, so the result has alpha 1.
eng::Color over(eng::Color top, eng::Color below) {
  return {top.r * top.a + below.r * (1 - top.a), top.g * top.a + below.g * (1 - top.a),
          top.b * top.a + below.b * (1 - top.a), 1};
}
// The lighter colour is put on top of the fraction, so the ratio is at least 1 whichever side is
// darker: white on black gives 1.05 / 0.05 = 21, equal colours give 1.
float contrast(eng::Color text, eng::Color back) {
  text = over(text, back);
  float a = luminance(text), b = luminance(back);
  return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}
// Measures a colour at full strength, whatever alpha the theme stores with it.
eng::Color opaque(eng::Color c) { return {c.r, c.g, c.b, 1}; }

struct Pair {
  const char* what;
  eng::Color text, back;
  float need;
};

TEST(Palette, TextMeetsWcagAA) {
  namespace t = theme;
  namespace we = theme::word_entry;
  // Blended beforehand, because contrast() composites only the text and ignores the alpha of the
  // back.
  const eng::Color pill = over(t::kBarPill, t::kBackgroundTop);
  const Pair pairs[] = {
      {"board letter on a tile", opaque(t::kTileLetter), t::kTile, 4.5f},
      {"found word's letter on a tile", we::kCellLetter, t::kTile, 4.5f},
      {"wheel letter on its button", we::kLetterOff, we::kButtonOff, 4.5f},
      {"chosen wheel letter on its button", we::kLetterOn, we::kButtonOn, 3.0f},
      {"spelled word on the word display", we::kWordTextColor, we::kWordPanelColor, 3.0f},
      {"button caption on the accent", t::kAccentText, t::kAccent, 3.0f},
      {"selected language caption", t::kAccentText, t::kLangSelected, 3.0f},
      {"card text on a card", t::kCardText, t::kCardColor, 4.5f},
      {"idle language caption", t::kCardText, t::kLangIdle, 4.5f},
      {"switch on caption", t::kAccentText, t::kSwitchOn, 3.0f},
      {"switch off caption", t::kCardText, t::kSwitchOff, 4.5f},
      {"icon on a round button", t::kTitle, t::kSecondary, 3.0f},
      {"title on the home sky", t::kTitle, t::kHomeTop, 3.0f},
      {"subtitle on the home sky", t::kSubtleText, t::kHomeTop, 3.0f},
      {"word counter on the play sky", t::kSubtleText, t::kBackgroundTop, 4.5f},
      {"coins and level on their pills", t::kTitle, pill, 4.5f},
      {"message text on its pill", t::kInfoText, over(t::kInfoBack, t::kBackgroundTop), 4.5f},
      {"wheel prize on its idle plate", t::prize_wheel::kSectorIcon, over(t::prize_wheel::kPlateIdle, t::prize_wheel::kFace),
       3.0f},
      {"wheel prize on the winning plate", t::prize_wheel::kSectorIcon, t::prize_wheel::kPlateWin, 3.0f},
  };
  // EXPECT goes on after a failure, so one run names every pair that falls short.
  for (const Pair& p : pairs) EXPECT_GE(contrast(p.text, p.back), p.need) << p.what;
}

}  // namespace
