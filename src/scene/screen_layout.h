#pragma once
// Lays the screens out on the canvas the camera gives, whatever the screen's shape. In portrait
// the play screen runs the whole height: the top bar at the top edge, the letter wheel and its
// buttons at the bottom, the board in all the room between. In landscape the board takes the left
// and the wheel the right, side by side under the top bar; the home screen splits the same way.
// Full-canvas layers (backgrounds, backdrops, the tap-blocking panel) are sized to the canvas;
// a panel whose card would not fit is scaled down as a whole.
//
// Other builders place their own objects under the named anchors ("anchor_daily" on the home
// screen, "anchor_bonus" beside the wheel): the anchors move, their children go with them. The
// bonus-word jar ("btn_bonus", beside the wheel) and the daily button with its streak
// ("btn_daily", "daily_streak", under the play button) are placed by name where the scene has
// them, and any other full-canvas panel on the canvas is fitted like the others.
//
// It lays out at start-up and again whenever the camera's canvas changes (a window or page
// resize calls apply() at once, so an idle screen is laid out before it is drawn).
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace game {

/// Where the play screen's two areas go on a canvas (panel units, origin at the canvas's centre).
struct ScreenFrame {
  eng::Vec2 canvas{1080, 1920};
  bool landscape = false;
  eng::Vec2 ring{0, 0};        // the letter wheel's centre
  eng::Vec2 board{0, 0};       // the board area's centre
  eng::Vec2 board_area{0, 0};  // the board area's size
};
/// The frame for a canvas of `canvas` panel units laid out in landscape or portrait.
ScreenFrame frame_for(eng::Vec2 canvas, bool landscape);

class screen_layout : public eng::ComponentOf<screen_layout> {
 public:
  /// What a place is measured from.
  enum class From {
    Centre,       // the canvas's centre
    Ring,         // the wheel's centre
    Board,        // the board area's centre
    BoardColumn,  // the board's column: its x, the canvas's middle height
    RingColumn,   // the wheel's column
  };
  /// A position: the reference point, plus `share` of the canvas's size, plus `offset` (units).
  struct Place {
    From from = From::Centre;
    eng::Vec2 share{0, 0};
    eng::Vec2 offset{0, 0};
  };
  /// An object with its place in each orientation (in its parent's frame, which is centred on
  /// the canvas along the axes the place uses).
  struct Pin {
    eng::ObjectId object;
    Place portrait, landscape;
    bool on_canvas = false;  // moved sideways as far as it must to stay on the canvas
  };

  std::vector<Pin> pins;                   // (scene)
  std::vector<eng::ObjectId> fills;        // sized to the whole canvas (scene)
  std::vector<eng::ObjectId> fitted;       // full-canvas panels scaled so their cards fit (scene)
  /// An item of a full-screen advert, with its place on the 1080 x 1920 design: on another
  /// canvas its height keeps its share of the room between the edges' margins, its size stays.
  struct Spread {
    eng::ObjectId object;
    eng::Vec2 design;
  };
  std::vector<Spread> spread;              // (scene)
  std::vector<Spread> panel_cards;         // the fitted panels' cards, at their design places (scene)
  std::vector<Spread> column_wide;         // design sizes of texts and pills kept to the board's column in landscape (scene)
  std::vector<eng::ObjectId> top_left;     // kept in their (full-canvas) parent's top left corner (scene)
  eng::ObjectId board_area;                // carries board_fit (scene)
  eng::ObjectId level_panel;               // backdrop from the bottom edge to the top bar (scene)
  eng::ObjectId level_card;                // its card (scene)

  /// Lays everything out for the camera's canvas now.
  void apply();
  /// The frame of the last layout.
  const ScreenFrame& frame() const { return frame_; }

  void start() override { apply(); }
  bool wants_update() const override { return true; }
  /// Lays out again only when the canvas changed: on other frames it compares two sizes.
  void update() override;
  void remap_refs(const eng::RefRemap& remap) override;

 private:
  eng::Vec2 place(const Place& p) const;
  ScreenFrame frame_;
  eng::Vec2 laid_out_{-1, -1};  // canvas of the last layout; -1 before the first
};

/// Gives the scene built by the scene builder its layout: finds the objects to place by name
/// (once, at build) and adds screen_layout to `canvas`.
screen_layout& add_screen_layout(eng::Scene& s, eng::ObjectId canvas);

}  // namespace game
