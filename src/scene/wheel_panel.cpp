// The prize wheel inside its panel's card: the frame with its ring of lamps, the wheel (gold rim,
// six-sector face, hub) carrying wheel_spin, the fixed pointer above it and the spin button with
// its price.
#include <string>

#include "platform/core/math.h"
#include "scene/scene_parts.h"
#include "scene/theme.h"
#include "scene/ui_kit.h"
#include "wheel/wheel_spin.h"

namespace game {

namespace {

namespace pw = theme::prize_wheel;

// The point at `radius` from the centre, `clockwise` degrees from the top.
eng::Vec2 on_circle(float radius, float clockwise) {
  const eng::Vec3 p = eng::Quat::euler({0, 0, -clockwise}).rotate({0, radius, 0});
  return {p.x, p.y};
}

eng::Picture ring(float width) {
  eng::Picture p;
  p.shape = eng::Picture::Shape::Ring;
  p.ring_width = width;
  return p;
}

// Sector k sits clockwise of the top by 60 x k degrees, so turning the wheel by 60 x k degrees
// (counter-clockwise) brings it under the pointer. Its contents face outwards.
eng::GameObject& sector(eng::Scene& s, eng::ObjectId wheel, int k) {
  const float clockwise = wheel_spin::kSectorDegrees * static_cast<float>(k);
  eng::GameObject& node = ui::node(s, wheel, "sector_" + std::to_string(k), on_circle(pw::kSectorRadius, clockwise),
                                   {pw::kPlate, pw::kPlate});
  node.set_local_euler({0, 0, -clockwise});
  return node;
}

void sector_content(eng::Scene& s, eng::GameObject& sector, int k) {
  const eng::Vec2 icon{pw::kSectorIconSize, pw::kSectorIconSize};
  // Prize k's picture: 20 coins, then the powers dice, fire, rocket, hint; the sixth is no prize.
  if (k == 0) {
    ui::image(s, sector.id(), "icon", {0, 24}, icon * 0.62f, theme::kCoinGold, ui::icon("coin"));
    ui::text(s, sector.id(), "prize", {0, -34}, {pw::kPlate, 64}, std::to_string(wheel_spin::kCoinPrize), pw::kPrizeFont, pw::kSectorIcon);
  } else {
    ui::image(s, sector.id(), "icon", {0, 0}, icon, pw::kSectorIcon, ui::icon(k <= 4 ? theme::powers::kIcons[k - 1] : "star"));
  }
}

}  // namespace

eng::ObjectId build_prize_wheel(const BuildContext& c, eng::ObjectId card) {
  eng::Scene& s = c.scene;
  const eng::Vec2 centre{0, pw::kCentreY};
  ui::image(s, card, "wheel_frame", centre, {pw::kFrameDiameter, pw::kFrameDiameter}, pw::kFrame,
            ring(pw::kFrameWidth));
  eng::Picture unlit = ring(pw::kLampRingWidth);
  eng::Picture lit = ui::circle();
  lit.outline_color = {1, 1, 1, 1};
  lit.outline_width = 3;

  eng::GameObject& wheel = ui::image(s, card, "_Wheel", centre, {pw::kDiameter, pw::kDiameter}, pw::kRim, ui::circle());
  auto& spin = wheel.add<wheel_spin>();
  spin.active_item = pw::kPlateWin;
  spin.deactive_item = pw::kPlateIdle;
  spin.light_ = {unlit, lit};
  spin.GUI_manager_ = c.gui;

  ui::image(s, wheel.id(), "wheel_face", {0, 0}, {pw::kFaceDiameter, pw::kFaceDiameter}, pw::kFace, ui::circle());
  // The sectors' borders: three diameters, 30 degrees either side of each sector's middle.
  for (int d = 0; d < 3; ++d) {
    eng::GameObject& line = ui::image(s, wheel.id(), "divider_" + std::to_string(d), {0, 0},
                                      {pw::kFaceDiameter, pw::kDividerWidth}, pw::kDivider, ui::rounded(0));
    line.set_local_euler({0, 0, wheel_spin::kSectorDegrees * static_cast<float>(d)});
  }
  for (int k = 0; k < 6; ++k) {
    eng::GameObject& sec = sector(s, wheel.id(), k);
    // The five prizes' plates are their highlights; the sixth's is plain.
    const std::string plate = k < wheel_spin::kPrizes ? "win_" + std::to_string(k) : "plate_" + std::to_string(k);
    eng::GameObject& p = ui::image(s, sec.id(), plate, {0, 0}, {pw::kPlate, pw::kPlate}, pw::kPlateIdle, ui::circle());
    if (k < wheel_spin::kPrizes) spin.Power_win.push_back(p.id());
    sector_content(s, sec, k);
  }
  ui::image(s, wheel.id(), "wheel_hub", {0, 0}, {pw::kHub, pw::kHub}, pw::kHubColor, ui::circle());

  // The lamps do not turn: they sit on the frame, led_0 just clockwise of the pointer.
  const float step = 360.0f / static_cast<float>(pw::kLamps);
  for (int i = 0; i < pw::kLamps; ++i) {
    const eng::Vec2 at = centre + on_circle(pw::kLampRadius, step * (static_cast<float>(i) + 0.5f));
    eng::GameObject& lamp =
        ui::image(s, card, "led_" + std::to_string(i), at, {pw::kLampSize, pw::kLampSize}, pw::kLamp, unlit);
    spin.led_L.push_back({lamp.id()});
  }

  eng::GameObject& pointer = ui::image(s, card, "wheel_pointer", {0, pw::kPointerY}, pw::kPointer, pw::kPointerColor,
                                       ui::rounded(10));
  pointer.set_local_euler({0, 0, 45});

  eng::GameObject& button = ui::button(s, card, "btn_spin", {0, pw::kSpinY}, pw::kSpinButton, theme::kAccent,
                                       ui::rounded(pw::kSpinButton.y * 0.5f), c.gui, "spin_wheel");
  const float h = pw::kSpinButton.y;
  ui::text(s, button.id(), "caption", {-80, 0}, {220, h}, "SPIN", theme::kButtonFont, theme::kAccentText);
  ui::image(s, button.id(), "price_coin", {66, 0}, {pw::kPriceIcon, pw::kPriceIcon}, theme::kCoinGold,
            ui::icon("coin"));
  ui::text(s, button.id(), "price", {148, 0}, {110, h}, std::to_string(wheel_spin::kSpinPrice), theme::kButtonFont, theme::kAccentText);
  return wheel.id();
}

}  // namespace game
