#pragma once
// The word-entry part of the scene: the controller on "Game_Manager", the spark, segment, glow,
// word-display and rocket templates and objects, and the letter buttons' pointer handling. The
// scene builder calls build_word_entry() once the screens, the board and the templates exist.
#include "platform/scene/handle.h"

namespace game {

/// Objects of the scene that word entry attaches to. Positions under `canvas` are panel units.
struct WordEntrySlots {
  eng::ObjectId canvas;          // "Canvas": the UI root, parent of flying power pieces
  eng::ObjectId play_screen;     // the play screen; objects made under it draw over the board
  eng::ObjectId lines_layer;     // under the play screen, drawn below the wheel letters
  eng::ObjectId glow_layer;      // over the wheel's disc, below the letters: parent of the finger's
                                 // glow, so the letter under the finger stays readable (null: the
                                 // play screen, over everything)
  eng::ObjectId game_manager;    // "Game_Manager": receives controle_manager
  eng::ObjectId main_camera;     // "Main Camera": carries read_Data
  eng::ObjectId gui;             // "GUI": carries GUI_Manager and Audio_Manager
  eng::ObjectId letter_button;   // the letter button inside the letter-holder template
  eng::ObjectId cell_template;   // the board cell template
  eng::ObjectId effects_parent;  // parent of the power groups and the rocket
};

/// Adds the word-entry components, templates and objects to the scene.
void build_word_entry(eng::Scene& scene, const WordEntrySlots& slots);

}  // namespace game
