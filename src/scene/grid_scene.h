#pragma once
// The letter-grid scene (--scene grid): seven letter buttons, each with its games_manager4,
// over seven tiles "img1" to "img7", the rubber-band "Line", the finger marker "mouse", the enter
// sound "move" and the objects "win" and "pass". A scene of its own: none of the game's screens.
#include <memory>

#include "entry/games_manager4.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene.h"

namespace game {

struct GridScene {
  eng::ObjectId canvas;
  eng::ObjectId grid;  // parent of the tiles, the buttons and the line
  std::shared_ptr<games_manager4::Shared> shared;  // what the buttons share
};

/// The buttons' names (and letters), in build order.
inline constexpr const char* kGridLetters[] = {"A", "B", "C", "D", "E", "F", "G"};

/// Builds the grid scene into an empty, not yet launched `scene`.
GridScene build_grid_scene(eng::Scene& scene);

}  // namespace game
