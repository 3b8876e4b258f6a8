#include "scene/screen_layout.h"

#include <algorithm>
#include <string>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "scene/board_fit.h"
#include "scene/theme.h"

namespace game {

namespace {

using From = screen_layout::From;
using Place = screen_layout::Place;

// Panel units. The top bar's centre below the top edge, and the word counter's.
constexpr float kBarBelowTop = theme::kCanvas.y * 0.5f - theme::kTopBarY;      // 90
constexpr float kCounterBelowTop = theme::kCanvas.y * 0.5f - theme::kCounterY;  // 180
constexpr float kHomeFromLeft = theme::kCanvas.x * 0.5f + theme::kHomeButtonX;  // 90
constexpr float kCoinsFromRight = theme::kCanvas.x * 0.5f - theme::kCoinPillX;  // 160
// Portrait: the wheel's centre above the bottom edge, and the share of a taller screen's extra
// height it rises by (the rest goes to the board); the board between the word counter and the
// word display above the wheel.
// The wheel's lowest buttons (the shuffle and the advert offer, 265 under its centre) keep clear
// of the advert banner along the bottom edge.
constexpr float kRingAboveBottom = 430;
constexpr float kRingRiseShare = 0.2f;
constexpr float kBoardBelowTop = 240;
constexpr float kBoardAboveRing = 440;
constexpr float kBoardSideMargin = 40;
// Landscape: the wheel and everything beside it (the power buttons reach 506 units either side,
// the word display 425 above, the disc 310 below) in the right part; the board in the left.
constexpr float kRingFromRight = 560;
constexpr float kRingHalfWidth = 520;
constexpr float kRingY = -120;
constexpr float kLandscapeBoardBelowTop = 215;
constexpr float kLandscapeBoardAboveBottom = 170;  // clear of the advert banner under the board
constexpr float kBoardGap = 20;
// The info pill over the board, from the board's centre.
constexpr float kInfoFromBoardPortrait = theme::kInfoY - theme::kBoardY;  // -100
constexpr float kInfoFromBoardLandscape = 90;
// A full-screen advert's items keep this band along the top and bottom edges.
constexpr float kSpreadMargin = 100;
// Panels keep this margin round their cards on a short screen, and their cards stay above the
// advert banner (drawn over everything along the bottom edge).
constexpr float kPanelMargin = 30;
constexpr float kBannerRoom = theme::services::kBanner.y;
// The bonus jar's anchor, up and to the left of the wheel, above the upper power slot.
constexpr eng::Vec2 kBonusFromRing{-440, 360};
constexpr eng::Vec2 kDailyAt{0, -220};  // the daily button's anchor on the home screen (portrait)

Place at(From from, eng::Vec2 offset, eng::Vec2 share = {0, 0}) { return {from, share, offset}; }
// The same place in both orientations.
screen_layout::Pin both(eng::ObjectId id, Place p) { return {id, p, p}; }

}  // namespace

ScreenFrame frame_for(eng::Vec2 canvas, bool landscape) {
  ScreenFrame f;
  f.canvas = canvas;
  f.landscape = landscape;
  const float hx = canvas.x * 0.5f, hy = canvas.y * 0.5f;
  if (!landscape) {
    const float extra = std::max(0.0f, canvas.y - theme::kCanvas.y);
    f.ring = {0, -hy + kRingAboveBottom + extra * kRingRiseShare};
    const float top = hy - kBoardBelowTop, bottom = f.ring.y + kBoardAboveRing;
    f.board = {0, (top + bottom) * 0.5f};
    f.board_area = {std::min(theme::kBoardArea.x, canvas.x - 2 * kBoardSideMargin), top - bottom};
    return f;
  }
  f.ring = {hx - kRingFromRight, kRingY};
  const float left = -hx + kBoardSideMargin, right = f.ring.x - kRingHalfWidth - kBoardGap;
  const float top = hy - kLandscapeBoardBelowTop, bottom = -hy + kLandscapeBoardAboveBottom;
  f.board = {(left + right) * 0.5f, (top + bottom) * 0.5f};
  f.board_area = {right - left, top - bottom};
  return f;
}

eng::Vec2 screen_layout::place(const Place& p) const {
  eng::Vec2 base{0, 0};
  switch (p.from) {
    case From::Centre: break;
    case From::Ring: base = frame_.ring; break;
    case From::Board: base = frame_.board; break;
    case From::BoardColumn: base = {frame_.board.x, 0}; break;
    case From::RingColumn: base = {frame_.ring.x, 0}; break;
  }
  return {base.x + p.share.x * frame_.canvas.x + p.offset.x, base.y + p.share.y * frame_.canvas.y + p.offset.y};
}

void screen_layout::update() {
  const eng::Vec2 c = scene().camera().canvas_size();
  if (c.x != laid_out_.x || c.y != laid_out_.y) apply();
}

void screen_layout::apply() {
  eng::Scene& s = scene();
  const eng::Vec2 c = s.camera().canvas_size();
  laid_out_ = c;
  frame_ = frame_for(c, s.camera().landscape());
  object().set_size(c);
  for (eng::ObjectId id : fills)
    if (eng::GameObject* o = s.get(id)) o->set_size(c);
  // A panel keeps covering the canvas while its cards shrink to fit.
  for (eng::ObjectId id : fitted) {
    eng::GameObject* o = s.get(id);
    if (!o) continue;
    eng::Vec2 need{0, 0};
    for (eng::ObjectId kid : o->children())
      if (const eng::GameObject* k = s.get(kid)) need = {std::max(need.x, k->size().x), std::max(need.y, k->size().y)};
    float k = 1;
    if (need.x > 0) k = std::min(k, (c.x - 2 * kPanelMargin) / need.x);
    if (need.y > 0) k = std::min(k, (c.y - 2 * kPanelMargin - kBannerRoom) / need.y);
    o->set_local_scale({k, k, 1});
    o->set_size({c.x / k, c.y / k});
  }
  // Their cards sit in the middle of the room above the banner.
  for (const Spread& card : panel_cards)
    if (eng::GameObject* o = s.get(card.object)) {
      const eng::GameObject* panel = o->parent_object();
      const float k = panel ? panel->local_scale().y : 1;
      o->set_local_position({card.design.x, card.design.y + kBannerRoom * 0.5f / k, o->local_position().z});
    }
  // Between the margins the design's heights stretch or shrink with the canvas's.
  const float stretch = (c.y - 2 * kSpreadMargin) / (theme::kCanvas.y - 2 * kSpreadMargin);
  for (const Spread& item : spread)
    if (eng::GameObject* o = s.get(item.object)) {
      const eng::Vec3 was = o->local_position();
      o->set_local_position({item.design.x, item.design.y * stretch, was.z});
    }
  for (eng::ObjectId id : top_left)
    if (eng::GameObject* o = s.get(id)) {
      const eng::GameObject* parent = o->parent_object();
      if (!parent) continue;
      const eng::Vec2 half = parent->size() * 0.5f, own = o->size() * 0.5f;
      const float inset = theme::services::kAdCloseInset;
      o->set_local_position({-half.x + own.x + inset, half.y - own.y - inset, o->local_position().z});
    }
  // In landscape the home screen's title and subtitle, and the message pill, keep to the board's
  // column.
  for (const Spread& item : column_wide)
    if (eng::GameObject* o = s.get(item.object))
      o->set_size({frame_.landscape ? std::min(item.design.x, frame_.board_area.x) : item.design.x, item.design.y});
  for (const Pin& pin : pins)
    if (eng::GameObject* o = s.get(pin.object)) {
      eng::Vec2 p = place(frame_.landscape ? pin.landscape : pin.portrait);
      // Kept on the canvas: the banner is wider than a narrow board column.
      const float room = std::max(0.0f, (c.x - o->size().x) * 0.5f);
      if (pin.on_canvas) p.x = std::clamp(p.x, -room, room);
      const eng::Vec3 was = o->local_position();
      o->set_local_position({p.x, p.y, was.z});
    }
  if (eng::GameObject* area = s.get(board_area)) {
    area->set_local_position({frame_.board.x, frame_.board.y, 0});
    if (auto* fit = area->get<board_fit>()) fit->set_area(frame_.board_area);
  }
  // The level-complete backdrop stops under the top bar, so the home button stays reachable.
  if (eng::GameObject* panel = s.get(level_panel)) {
    const float bottom = -c.y * 0.5f, top = c.y * 0.5f - kBarBelowTop - theme::kIconButton.y * 0.5f;
    panel->set_local_position({0, (top + bottom) * 0.5f, 0});
    panel->set_size({c.x, top - bottom});
    if (eng::GameObject* card = s.get(level_card)) {
      // In landscape, the middle of the room between the banner and the top bar.
      const float y = frame_.landscape ? kBannerRoom * 0.5f : theme::kLevCardY - (top + bottom) * 0.5f;
      card->set_local_position({0, y, 0});
    }
  }
}

void screen_layout::remap_refs(const eng::RefRemap& remap) {
  for (Pin& p : pins) p.object = remap(p.object);
  for (auto* list : {&fills, &fitted, &top_left})
    for (eng::ObjectId& id : *list) id = remap(id);
  for (auto* list : {&spread, &panel_cards, &column_wide})
    for (Spread& item : *list) item.object = remap(item.object);
  board_area = remap(board_area);
  level_panel = remap(level_panel);
  level_card = remap(level_card);
}

namespace {

eng::Vec2 local_xy(eng::Scene& s, eng::ObjectId o) {
  const eng::GameObject* g = s.get(o);
  const eng::Vec3 p = g ? g->local_position() : eng::Vec3{};
  return eng::Vec2{p.x, p.y};
}

// The layers that cover the canvas, the advert screens' pieces, and the board and level panel.
void collect_layers(screen_layout& l, eng::Scene& s, eng::ObjectId canvas) {
  for (const char* name : {"background", "play_screen", "glow_layer", "lines_layer", "power_slots", "power_buttons",
                           "P_home", "stop_tap"})
    l.fills.push_back(s.find_any(name));
  for (const char* name : {"ad_interstitial", "ad_rewarded"})
    if (const eng::GameObject* screen = s.get(s.find_any(name))) {
      l.fills.push_back(screen->id());
      // Their Close keeps to the screen's corner; the rest keep their share of the height.
      for (eng::ObjectId kid : screen->children()) {
        const eng::GameObject* k = s.get(kid);
        if (k && k->name() == "btn_ad_close")
          l.top_left.push_back(kid);
        else
          l.spread.push_back({kid, local_xy(s, kid)});
      }
    }
  // Every other full-canvas layer on the canvas is a panel over the screens (a backdrop with
  // its card), whichever builder made it: it covers the canvas and its card fits.
  for (eng::ObjectId kid : s.get(canvas)->children()) {
    const eng::GameObject* k = s.get(kid);
    const bool full = k && k->size().x == theme::kCanvas.x && k->size().y == theme::kCanvas.y;
    if (full && std::find(l.fills.begin(), l.fills.end(), kid) == l.fills.end()) {
      l.fitted.push_back(kid);
      for (eng::ObjectId card : k->children()) l.panel_cards.push_back({card, local_xy(s, card)});
    }
  }
  l.board_area = s.find_any("board_area");
  l.level_panel = s.find_any("Lev_panel");
  l.level_card = s.find_any("lev_card");
}

// The bars along the top edge, the message line and the banner.
void pin_bars(screen_layout& l, eng::Scene& s) {
  auto id = [&s](const char* name) { return s.find_any(name); };
  l.pins.push_back(both(id("top_bar"), at(From::Centre, {0, -kBarBelowTop}, {0, 0.5f})));
  l.pins.push_back(both(id("btn_home"), at(From::Centre, {kHomeFromLeft, 0}, {-0.5f, 0})));
  l.pins.push_back(both(id("hud"), at(From::Centre, {0, -kBarBelowTop}, {0, 0.5f})));
  l.pins.push_back(both(id("coin_pill"), at(From::Centre, {-kCoinsFromRight, 0}, {0.5f, 0})));
  l.pins.push_back({id("word_Display"), at(From::Centre, {0, -kCounterBelowTop}, {0, 0.5f}),
                    at(From::BoardColumn, {0, -kCounterBelowTop}, {0, 0.5f})});
  l.pins.push_back(both(id("save_notice"), at(From::Centre, {0, theme::kSaveNoticeY - theme::kCanvas.y * 0.5f}, {0, 0.5f})));
  l.pins.push_back({id("info"), at(From::Board, {0, kInfoFromBoardPortrait}), at(From::Board, {0, kInfoFromBoardLandscape})});
  // Over the board, the message pill and its messages keep to the board's column.
  if (const eng::GameObject* info = s.get(id("info"))) {
    l.column_wide.push_back({info->id(), info->size()});
    for (eng::ObjectId message : info->children())
      if (const eng::GameObject* m = s.get(message)) l.column_wide.push_back({message, m->size()});
  }
  l.pins.push_back({id("ad_banner"), at(From::Centre, {0, theme::services::kBanner.y * 0.5f}, {0, -0.5f}),
                    at(From::BoardColumn, {0, theme::services::kBanner.y * 0.5f}, {0, -0.5f}), true});
}

// The wheel and everything around it keep their places from the wheel's centre.
void pin_around_wheel(screen_layout& l, eng::Scene& s) {
  const eng::Vec2 ring{0, theme::kWheelY};
  std::vector<std::string> around = {"wheel_disc", "letter_parent", "btn_ads_offer", "_3Dices_pos", "_3fire_pos",
                                     "_3hint_pos", "txt_display", "btn_shuffle", "btn_bonus"};
  for (int i = 0; i < 4; ++i) {
    around.push_back("power_slot_" + std::to_string(i));
    around.push_back("btn_power_" + std::to_string(i));
  }
  for (const std::string& name : around) {
    const eng::ObjectId o = s.find_any(name);
    const eng::Vec2 p = local_xy(s, o);
    l.pins.push_back(both(o, at(From::Ring, {p.x - ring.x, p.y - ring.y})));
  }
  eng::GameObject* play = s.get(s.find_any("play_screen"));
  if (play && !s.find_any("anchor_bonus")) {
    eng::GameObject& bonus = *s.get(s.create("anchor_bonus", play->id()));
    bonus.set_size({0, 0});
    l.pins.push_back(both(bonus.id(), at(From::Ring, kBonusFromRing)));
  }
}

// Home: in portrait each item keeps its share of the height, so a taller screen spreads them;
// in landscape the title and play button take the board's column, the round buttons and the
// rate prompt the wheel's.
void pin_home(screen_layout& l, eng::Scene& s) {
  eng::GameObject* home = s.get(s.find_any("P_home"));
  if (home && !s.find_any("anchor_daily")) {
    eng::GameObject& daily = *s.get(s.create("anchor_daily", home->id()));
    daily.set_size({0, 0});
    daily.set_local_position({kDailyAt.x, kDailyAt.y, 0});
  }
  struct HomeItem {
    const char* name;
    eng::Vec2 landscape;  // from its column
    bool ring_column;
  };
  const float row_y = 150, label_below = theme::kRoundLabelBelow;
  const HomeItem kHome[] = {
      {"title", {0, 330}, false},         {"subtitle", {0, 215}, false},
      {"btn_play", {0, -110}, false},     {"anchor_daily", {0, -320}, false},
      {"btn_daily", {0, -320}, false},    {"daily_streak", {345, -320}, false},
      {"btn_rate", {0, -220}, true},
  };
  auto portrait_share = [&](eng::ObjectId o) {
    const eng::Vec2 p = local_xy(s, o);
    return at(From::Centre, {p.x, 0}, {0, p.y / theme::kCanvas.y});
  };
  // Card titles are named "title" too: the home screen's items are its own children.
  auto home_item = [&](const char* name) {
    if (home)
      for (eng::ObjectId kid : home->children())
        if (const eng::GameObject* k = s.get(kid); k && k->name() == name) return kid;
    return eng::ObjectId{};
  };
  for (const char* name : {"title", "subtitle"})
    if (const eng::GameObject* o = s.get(home_item(name))) l.column_wide.push_back({o->id(), o->size()});
  for (const HomeItem& h : kHome) {
    const eng::ObjectId o = home_item(h.name);
    l.pins.push_back({o, portrait_share(o), at(h.ring_column ? From::RingColumn : From::BoardColumn, h.landscape)});
  }
  static constexpr const char* kRow[] = {"btn_settings", "btn_store", "btn_wheel", "btn_lang"};
  for (int i = 0; i < 4; ++i) {
    const float x = theme::kHomeRowSpacing * (static_cast<float>(i) - 1.5f);
    const eng::ObjectId b = s.find_any(kRow[i]), label = s.find_any(std::string(kRow[i]) + "_label");
    l.pins.push_back({b, portrait_share(b), at(From::RingColumn, {x, row_y})});
    l.pins.push_back({label, portrait_share(label), at(From::RingColumn, {x, row_y - label_below})});
  }
}

}  // namespace

screen_layout& add_screen_layout(eng::Scene& s, eng::ObjectId canvas) {
  auto& l = s.get(canvas)->add<screen_layout>();
  collect_layers(l, s, canvas);
  pin_bars(l, s);
  pin_around_wheel(l, s);
  pin_home(l, s);
  // Names the scene does not have are dropped, so a pin always names an object.
  std::erase_if(l.pins, [](const screen_layout::Pin& p) { return !p.object; });
  return l;
}

}  // namespace game
