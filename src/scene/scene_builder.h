#pragma once
// Builds the whole game scene: the named objects the components find ("GUI", "Main Camera",
// "Game_Manager", "stop_tap", "Canvas"), the home and play screens, every panel, the board
// and letter templates, the clips and the two level lists, with each button bound to its
// operation. The game binary, the window and the tests all build the scene through here.
#include "platform/scene/handle.h"
#include "scene/game_options.h"

namespace game {

/// The roots of the built scene.
struct GameScene {
  eng::ObjectId canvas;
  eng::ObjectId gui;
  eng::ObjectId main_camera;
  eng::ObjectId game_manager;
};

/// Builds the scene into an empty, not yet launched `scene`.
GameScene build_game_scene(eng::Scene& scene, const GameOptions& options);

/// Hands what has arrived of the shipped data to the scene's level lists, bonus jar and daily
/// puzzle (at the build, and again after each file that arrives). Harmless to repeat. True when
/// it set something moving (a bonus word spelled before its dictionary came, judged now).
bool take_shipped_data(eng::Scene& scene, const GameScene& roots, const ShippedData& data);

}  // namespace game
