#pragma once
// The look of the scene: every colour, size, font size and layout position the scene builder
// uses. Positions are panel units on the 1080 x 1920 portrait canvas, origin at its centre
// (x from -540 to 540, y from -960 to 960); colours are red, green, blue, alpha from 0 to 1.
#include "platform/core/math.h"

namespace theme {

// Palette: a calm evening blue with warm accents.
inline constexpr eng::Color kBackgroundBottom{0.13f, 0.17f, 0.33f, 1};
inline constexpr eng::Color kBackgroundTop{0.27f, 0.40f, 0.62f, 1};
inline constexpr eng::Color kLetterbox{0.07f, 0.09f, 0.19f, 1};  // window area around the canvas
inline constexpr eng::Color kHomeBottom{0.16f, 0.20f, 0.40f, 1};
inline constexpr eng::Color kHomeTop{0.30f, 0.45f, 0.72f, 1};
inline constexpr eng::Color kCardColor{0.98f, 0.97f, 0.94f, 1};
inline constexpr eng::Color kCardText{0.20f, 0.22f, 0.35f, 1};
inline constexpr eng::Color kCardShadow{0, 0, 0, 0.30f};
inline constexpr eng::Color kBackdrop{0.04f, 0.05f, 0.12f, 0.75f};  // dims the screen behind an open panel
// Colours that carry white text or icons are deep enough for WCAG AA (large bold text 3:1,
// the rest 4.5:1); tests/render/contrast_test.cpp keeps them so.
inline constexpr eng::Color kAccent{0.85f, 0.33f, 0.08f, 1};        // main buttons
inline constexpr eng::Color kAccentText{1, 1, 1, 1};
inline constexpr eng::Color kSecondary{0.18f, 0.55f, 0.50f, 1};      // round icon buttons
inline constexpr eng::Color kTitle{1, 1, 1, 1};
inline constexpr eng::Color kSubtleText{1, 1, 1, 0.85f};
inline constexpr eng::Color kBarPill{0, 0, 0, 0.25f};               // pills of the top bar
inline constexpr eng::Color kCoinGold{1.0f, 0.80f, 0.25f, 1};
inline constexpr eng::Color kSwitchOn{0.16f, 0.56f, 0.30f, 1};
inline constexpr eng::Color kSwitchOff{0.70f, 0.70f, 0.72f, 1};
inline constexpr eng::Color kLangIdle{0.88f, 0.88f, 0.90f, 1};
inline constexpr eng::Color kLangSelected = kAccent;
inline constexpr eng::Color kInfoBack{0.10f, 0.12f, 0.22f, 1};  // opaque: it floats over the board
inline constexpr eng::Color kInfoText{1, 1, 1, 1};
inline constexpr eng::Color kTapBlock{0, 0, 0, 0};                  // invisible, takes taps
// Board: the tile and its letter. The letter is invisible until revealed (alpha 0); the reveal
// and the word check give it its alpha and colour.
inline constexpr eng::Color kTile{1, 1, 1, 1};
inline constexpr eng::Color kTileLetter{0.20f, 0.22f, 0.35f, 0};
// Letter wheel.
inline constexpr eng::Color kWheelDiscColor{1, 1, 1, 0.18f};
inline constexpr eng::Color kLetterButton{1, 1, 1, 1};
inline constexpr eng::Color kLetterText{0.20f, 0.22f, 0.35f, 1};
inline constexpr eng::Color kPowerSlot{1, 1, 1, 0.10f};

// The least hit area of a control a finger must hit: 44 CSS px where the canvas's short side
// (1080 units) is 360 px wide, the narrowest phone; a smaller picture keeps this hit area.
inline constexpr float kMinTouch = 132;

// Font sizes.
inline constexpr float kTitleFont = 120;
inline constexpr float kHeadingFont = 72;
inline constexpr float kButtonFont = 64;
inline constexpr float kLabelFont = 44;
inline constexpr float kRoundLabelFont = 38;  // under the home row's round buttons: all four alike
inline constexpr float kBarFont = 52;
inline constexpr float kCounterFont = 42;
inline constexpr float kCellFont = 68;
inline constexpr float kLetterFont = 80;
inline constexpr float kInfoFont = 44;
inline constexpr float kRewardFont = 96;

// Top bar (play screen) and coin pill (both screens).
inline constexpr float kTopBarY = 870;
inline constexpr eng::Vec2 kIconButton{110, 110};
inline constexpr float kHomeButtonX = -450;
inline constexpr eng::Vec2 kLevelPill{380, 90};  // room for a four-digit level
inline constexpr eng::Vec2 kCoinPill{280, 90};
inline constexpr float kCoinPillX = 380;
inline constexpr float kCoinIconSize = 64;
inline constexpr float kCounterY = 780;  // word counter, under the top bar
inline constexpr eng::Vec2 kCounterSize{400, 60};

// Board: scaled to fill the room between the word counter (bottom at 750) and the word display
// (top at -195), with a margin all round; a cell's pitch on screen is capped so a small board
// gets big tiles without crowding. An 8 x 8 board (880 x 880 board units) still fits.
inline constexpr float kBoardY = 270;
inline constexpr eng::Vec2 kBoardArea{1000, 900};
inline constexpr float kMaxCellPitch = 190;  // panel units between cell centres, at most
inline constexpr float kCellSize = 100;  // tile side; the pitch is read_Data's size_cell
inline constexpr float kCellCorner = 18;

// Letter wheel: the disc, the ring radius (button offset of the holder template, letter 0 at
// the top), the buttons.
inline constexpr float kWheelY = -620;
inline constexpr float kWheelDisc = 620;  // room for eight letters pushed out to keep their gaps
inline constexpr float kWheelRadius = 200;
inline constexpr float kLetterButtonSize = 140;

// Room for the four power buttons, two on each side of the wheel.
inline constexpr eng::Vec2 kPowerSlots[4] = {{-440, -450}, {-440, -640}, {440, -450}, {440, -640}};
inline constexpr float kPowerSlotSize = 120;

// Home screen.
inline constexpr float kTitleY = 520;
inline constexpr float kSubtitleY = 400;
inline constexpr eng::Vec2 kPlayButton{520, 170};
inline constexpr float kPlayY = -10;
inline constexpr float kHomeRowY = -420;          // settings, store, wheel, language
inline constexpr float kHomeRowSpacing = 220;
inline constexpr eng::Vec2 kRoundButton{150, 150};
inline constexpr float kRoundLabelBelow = 115;

// Panels: a dim backdrop over the whole canvas and a card in the middle.
inline constexpr eng::Vec2 kCanvas{1080, 1920};
inline constexpr eng::Vec2 kCard{860, 820};
inline constexpr eng::Vec2 kSmallCard{860, 640};
inline constexpr float kCardCorner = 48;
inline constexpr float kCardTitleBelowTop = 90;
inline constexpr eng::Vec2 kCloseButton{96, 96};
inline constexpr float kCloseInset = 24;  // from the card's top-right corner
// A card's title keeps clear of the close button on either side, or of the edges on a card
// without one (it shrinks to fit).
inline constexpr float kCardTitleSideRoom = kCloseButton.x + 2 * kCloseInset;
inline constexpr float kCardPadding = 60;  // text from a card's left and right edges
inline constexpr float kCardRowsY = -70;    // centre of a card's rows: midway under its title
inline constexpr eng::Vec2 kWideButton{520, 140};
inline constexpr eng::Vec2 kSwitchButton{200, 110};
inline constexpr float kSwitchRowSpacing = 170;
inline constexpr eng::Vec2 kLangButton{600, 130};
inline constexpr float kLangRowSpacing = 160;
// The language card: its title, then one row a language (five), with the card's margin below.
inline constexpr eng::Vec2 kLangCard{860, 1010};
inline constexpr eng::Vec2 kStoreCard{860, 760};  // room under the rows for the store's note
inline constexpr float kStoreNoteHeight = 60;
inline constexpr float kSettingsCardWidth = 860;  // its height follows its rows (theme::settings)
inline constexpr eng::Vec2 kLicencesButton{420, 100};
inline constexpr eng::Vec2 kNoticesCard{960, 1000};
inline constexpr float kNoticesFont = 36;
inline constexpr eng::Vec2 kPackRow{680, 110};
inline constexpr float kPackRowSpacing = 140;
inline constexpr float kPackIconSize = 70;
inline constexpr float kPackCaptionShare = 0.6f;  // of a pack row's text: the caption's part, the price the rest
inline constexpr float kPanelPopSeconds = 0.18f;  // a card's pop-in when its panel opens
inline constexpr float kPanelPopFrom = 0.85f;     // scale the pop-in starts at (it stays opaque)

// Level-complete panel: leaves the top bar free (the home button stays reachable).
inline constexpr float kLevPanelTop = kTopBarY - kIconButton.y * 0.5f;
inline constexpr eng::Vec2 kLevCard{820, 700};
inline constexpr float kLevCardY = 60;

// Message panel: a pill between the title and the play button, over the board in play.
inline constexpr eng::Vec2 kInfoPill{940, 150};
// The notice of saves that fail, under the word counter; red, as nothing else on the screen is.
inline constexpr float kSaveNoticeY = kCounterY - 130;
inline constexpr eng::Color kSaveNoticeBack{0.62f, 0.10f, 0.12f, 1};
inline constexpr float kInfoY = 170;

// ---- Word entry (word-entry engineer): letter buttons, trace lines, sparks, glow, rocket, word
// display and shuffle button. Panel units unless marked. ----
namespace word_entry {
inline constexpr eng::Color kButtonOn = kAccent;                   // a chosen letter button
inline constexpr eng::Color kButtonOff = kLetterButton;            // a letter button not chosen
inline constexpr eng::Color kLetterOn{1, 1, 1, 1};                 // a chosen button's letter
inline constexpr eng::Color kLetterOff = kLetterText;              // a letter not chosen
inline constexpr eng::Color kCellLetter{kTileLetter.r, kTileLetter.g, kTileLetter.b, 1};  // a found word's letters
inline constexpr eng::Color kShadowOn{0.70f, 0.35f, 0.05f, 0.6f};
inline constexpr eng::Color kShadowOff{0, 0, 0, 0.25f};
inline constexpr eng::Color kLineColor{0.98f, 0.60f, 0.20f, 0.9f}; // trace segments
inline constexpr float kLineWidth = 0.09f;                         // world units
inline constexpr eng::Color kSparkColor{1, 0.85f, 0.35f, 1};
inline constexpr float kSparkSize = 0.32f;                         // world units (sparks are roots)
// The glow under the finger: drawn under the letters, so it is strong and wide enough to show as
// a halo past the button's edge.
inline constexpr eng::Color kGlowColor{1, 0.88f, 0.55f, 0.9f};
inline constexpr float kGlowSize = 380;
inline constexpr eng::Color kRocketColor{0.90f, 0.25f, 0.20f, 1};
inline constexpr eng::Vec2 kRocketSize{60, 150};
inline constexpr eng::Color kWordPanelColor = kAccent;
inline constexpr eng::Vec2 kWordPanelSize{560, 110};
inline constexpr float kWordPanelAboveRing = 170;                  // from the ring's top to the panel
inline constexpr float kWordPanelFade = 0.15f;                     // seconds
inline constexpr eng::Color kWordTextColor{1, 1, 1, 1};
inline constexpr float kWordFontSize = 72;
inline constexpr eng::Color kShuffleColor{1, 1, 1, 0.9f};
inline constexpr eng::Color kShuffleTextColor{0.20f, 0.22f, 0.35f, 1};
inline constexpr float kShuffleSize = 130;
inline constexpr float kShuffleBesideRing = 240;                   // from the ring's side: clear of the disc, under the power buttons
inline constexpr float kShuffleFontSize = 64;
inline constexpr const char* kShuffleGlyph = "\u21C4";             // two opposite arrows
inline constexpr float kDefaultWheelRadius = 300;                  // when the template has none
}  // namespace word_entry
// ---- end of word entry ----

// ---- Prize wheel panel: a taller card holding the lamp ring, the wheel, its pointer and the spin
// button. Card units, the wheel's centre above the card's middle. ----
namespace prize_wheel {
inline constexpr eng::Vec2 kCard{860, 1140};
inline constexpr float kCentreY = 70;
inline constexpr float kDiameter = 560;                             // the gold rim (the object that turns)
inline constexpr float kFaceDiameter = 524;
inline constexpr eng::Color kRim = kCoinGold;
inline constexpr eng::Color kFace{0.24f, 0.22f, 0.52f, 1};
inline constexpr eng::Color kDivider{0.98f, 0.78f, 0.28f, 1};
inline constexpr float kDividerWidth = 8;
inline constexpr float kSectorRadius = 168;                         // from the centre to a sector's plate
inline constexpr float kPlate = 150;                                // a sector's plate (its highlight)
inline constexpr eng::Color kPlateIdle{1, 1, 1, 0.14f};             // deactive_item
inline constexpr eng::Color kPlateWin = kAccent;                    // active_item
inline constexpr eng::Color kSectorIcon{1, 1, 1, 1};
inline constexpr float kSectorIconSize = 92;
inline constexpr float kPrizeFont = 56;                             // the "20" of the coin prize
inline constexpr float kHub = 96;
inline constexpr eng::Color kHubColor = kAccent;
// The frame and its lamps: the ring of lamps starts just right of the pointer and runs clockwise.
inline constexpr int kLamps = 16;
inline constexpr float kFrameDiameter = 690;
inline constexpr float kFrameWidth = 56;
inline constexpr eng::Color kFrame{0.55f, 0.11f, 0.20f, 1};
inline constexpr float kLampRadius = 318;
inline constexpr float kLampSize = 34;
inline constexpr eng::Color kLamp{1, 0.90f, 0.45f, 1};
inline constexpr float kLampRingWidth = 6;                          // an unlit lamp: its ring only
// The pointer: a diamond over the rim at the top, its lower point on the face.
inline constexpr eng::Vec2 kPointer{62, 62};
inline constexpr float kPointerY = kCentreY + kDiameter * 0.5f + 4;
inline constexpr eng::Color kPointerColor{0.92f, 0.18f, 0.22f, 1};
// The spin button with its price.
inline constexpr float kSpinY = -400;
inline constexpr eng::Vec2 kSpinButton{460, 140};
inline constexpr float kPriceIcon = 64;
}  // namespace prize_wheel
// ---- end of prize wheel ----

// Rate prompt on the home screen, and the local service backends' screens (payment sheet, advert
// banner, interstitial and rewarded video).
namespace services {
inline constexpr eng::Vec2 kRatePill{940, 190};
inline constexpr float kRateY = -700;
inline constexpr eng::Vec2 kRateButton{250, 110};
inline constexpr float kRateFont = 40;
inline constexpr eng::Color kRateBack{0, 0, 0, 0.30f};
inline constexpr eng::Vec2 kBanner{1080, 150};  // the 320 x 50 banner across the canvas
inline constexpr eng::Color kBannerBack{0.95f, 0.95f, 0.97f, 1};
inline constexpr eng::Color kAdBack{0.08f, 0.08f, 0.10f, 0.97f};
inline constexpr eng::Color kAdText{1, 1, 1, 1};
inline constexpr float kAdFont = 72;
inline constexpr float kCountdownFont = 160;
inline constexpr eng::Vec2 kAdButton{300, 120};
inline constexpr float kAdButtonY = -700;
// The full-screen adverts' Close sits in the screen's top left corner, this far in from both
// edges: far from the letter ring (at the bottom in portrait, on the right in landscape), so a
// finger reaching for a letter never closes the advert.
inline constexpr float kAdCloseInset = 48;
inline constexpr eng::Vec2 kSheetCard{860, 520};
inline constexpr float kSheetButtonsY = -130;
inline constexpr eng::Vec2 kSheetButton{320, 120};
}  // namespace services

}  // namespace theme

// ---- Powers: the four power buttons, the power box, the advert offer box and the groups that
// fly. Panel units. ----
namespace theme::powers {
inline constexpr eng::Vec2 kButton{104, 104};             // a power button: its icon, in its slot
inline constexpr eng::Color kLocked{0.60f, 0.66f, 0.84f, 0.40f};  // the icon of a locked power: dimmed
inline constexpr eng::Vec2 kBadgeAt{42, 42};              // count badge, top right of the button
inline constexpr float kBadgeSize = 52;
inline constexpr float kBadgeFont = 34;
inline constexpr eng::Vec2 kLockAt{40, -40};              // lock sign, bottom right
inline constexpr float kLockSize = 56;
inline constexpr eng::Color kLockBack{0.10f, 0.12f, 0.22f, 1};
inline constexpr float kAdsOfferSize = 130;               // the advert offer button, opposite the shuffle
inline constexpr eng::Vec2 kAdsOfferAt{440, -820};
// The boxes (cards of theme::kSmallCard).
inline constexpr float kBoxIconY = 90;  // clear of the title's lowest marks (the cedilla of "GÜÇ")
inline constexpr float kBoxIconSize = 150;
inline constexpr float kBoxTextY = -55;
inline constexpr eng::Vec2 kBoxText{740, 130};  // room for a reason of two lines
inline constexpr float kBoxButtonY = -190;
inline constexpr float kBoxCoinSize = 70;
inline constexpr float kBoxFade = 0.15f;                  // seconds of a box's hide
// The groups: three pieces on a ring about the group's centre, over the middle of the wheel.
inline constexpr eng::Vec2 kGroupAt{0, kWheelY};
inline constexpr float kGroupRadius = 72;
inline constexpr float kPieceSize = 62;                   // a die
inline constexpr float kDotSize = 88;                     // a fire or hint dot: a soft glow
inline constexpr eng::Color kDie{1, 1, 1, 1};
inline constexpr eng::Color kFireDot{1, 0.45f, 0.10f, 1};
inline constexpr eng::Color kHintDot{1, 0.88f, 0.30f, 1};

/// The powers' pictures, in the powers' order (dice, fire, rocket, hint).
inline constexpr const char* kIcons[4] = {"dice", "fire", "rocket", "hint"};

}  // namespace theme::powers

// ---- Bonus jar (play screen, beside the ring's upper left, clear of the word display) and the
// daily puzzle button (home screen, between the play button and the round row); the screen
// layout moves them, by name, on other screen shapes. ----
namespace theme::bonus_daily {
inline constexpr eng::Vec2 kJarAt{-440, -270};
inline constexpr float kJarSize = 130;
inline constexpr eng::Color kJarColor{0.30f, 0.55f, 0.85f, 1};
inline constexpr float kJarCaptionFont = 26;
inline constexpr float kJarCountFont = 52;
inline constexpr float kDailyY = -250;
inline constexpr eng::Vec2 kDailyButton{360, 110};
inline constexpr eng::Vec2 kMarkAt{170, 45};  // the button's top-right corner
inline constexpr float kMarkSize = 40;
inline constexpr eng::Color kMarkColor{0.90f, 0.20f, 0.20f, 1};
inline constexpr eng::Vec2 kStreakAt{345, kDailyY};  // beside the button, right of its mark
inline constexpr eng::Vec2 kStreakSize{270, 60};
// The bonus panel's card: a page of words in a grid under the title, the pager under it.
inline constexpr eng::Vec2 kPanelCard{860, 980};
inline constexpr int kListColumns = 3;
inline constexpr int kListRows = 8;
inline constexpr float kListTopY = 310;      // the first row's centre, under the title
inline constexpr float kListRowPitch = 80;
inline constexpr float kPagerY = -370;       // the page count and its buttons
inline constexpr float kPagerButtonX = 200;
inline constexpr float kPageButton = 110;
}  // namespace theme::bonus_daily
// ---- end of bonus jar and daily puzzle ----

// ---- The level's finish (the celebration on the level-complete panel) and the first level's
// hand. Panel units. ----
namespace theme::finish {
inline constexpr int kStars = 8;
inline constexpr float kStarSize = 90;
inline constexpr float kGlowSize = 420;
inline constexpr eng::Color kGlowColor{1, 0.85f, 0.35f, 0.8f};
inline constexpr float kHandSize = 190;
inline constexpr eng::Color kHand = kCoinGold;
}  // namespace theme::finish

// The Settings card (settings_card.cpp): its title, then its rows one pitch apart, then a margin;
// its height follows the row count, its width is kSettingsCardWidth.
namespace theme::settings {
inline constexpr float kTitleRoom = 200;  // from the card's top to its first row's top
inline constexpr float kRowPitch = kSwitchRowSpacing;
inline constexpr float kBottomRoom = 90;  // under the last row
}  // namespace theme::settings

// ---- The meaning card over the level: the word, its part of speech, its senses, the source. ----
namespace theme::meaning {
inline constexpr eng::Vec2 kCard{1000, 1000};
inline constexpr float kWordY = 400;
inline constexpr eng::Vec2 kWordSize{900, 110};
inline constexpr float kPosY = 310;
inline constexpr eng::Vec2 kPosSize{900, 60};
inline constexpr float kPosFont = 40;
inline constexpr float kSensesY = -20;
inline constexpr eng::Vec2 kSensesSize{940, 560};
inline constexpr float kSensesFont = 30;
inline constexpr float kSourceY = -440;
inline constexpr eng::Vec2 kSourceSize{900, 50};
inline constexpr float kSourceFont = 26;
inline constexpr eng::Color kPosColor{0.35f, 0.45f, 0.75f, 1};
inline constexpr eng::Color kSourceColor{0.45f, 0.47f, 0.58f, 1};
}  // namespace theme::meaning
// ---- end of the meaning card ----
