#pragma once
// A small play scene for word-entry tests: a canvas, a board panel with hand-made cells, the
// letter wheel built by read_Data from a letters string, and the word-entry part of the real
// scene builder. The pointer is driven through the real input, as a finger would.
#include <string>
#include <utility>
#include <vector>

#include "board/read_data.h"
#include "entry/controle_manager.h"
#include "platform/scene/pointer_input.h"
#include "platform/scene/game_object.h"
#include "platform/test_scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scene/word_entry_scene.h"

namespace entry_test {

constexpr float kRadius = 300;        // panel units from the wheel's centre to a button
constexpr float kButtonSize = 150;    // panel units
const eng::Color kHiddenLetter{0.1f, 0.2f, 0.3f, 0};

struct MiniLevel {
  TestScene t;
  eng::Scene& s = t.scene;
  eng::ObjectId canvas, play, lines_layer, board, wheel, holder, button, cell_tpl;
  eng::ObjectId camera_obj, game_manager, gui, counter, lev_panel;
  game::read_Data* data = nullptr;
  game::controle_manager* cm = nullptr;

  MiniLevel() {
    canvas = s.create("Canvas");
    s.get(canvas)->set_local_scale({1 / 192.0f, 1 / 192.0f, 1});
    play = s.create("play", canvas);
    board = s.create("board", play);
    s.get(board)->set_local_position({0, 300, 0});
    lines_layer = s.create("lines", play);
    wheel = s.create("wheel", play);
    s.get(wheel)->set_local_position({0, -500, 0});
    // Letter holder: the button stands at the ring's radius to the right of the centre.
    holder = s.create_template("letter");
    button = s.create("button", holder);
    s.get(button)->set_local_position({kRadius, 0, 0});
    s.get(button)->set_size({kButtonSize, kButtonSize});
    s.get(button)->add<eng::Image>().set_raycast_target(true);
    eng::ObjectId label = s.create("label", button);
    s.get(label)->add<eng::Text>().set_color({0, 0, 0, 1});
    cell_tpl = s.create_template("cell");
    s.get(cell_tpl)->add<eng::Image>();
    s.get(s.create("letter", cell_tpl))->add<eng::Text>().set_color(kHiddenLetter);

    camera_obj = s.create("Main Camera");
    data = &s.get(camera_obj)->add<game::read_Data>();
    data->letter = holder;
    data->letter_parent = wheel;
    data->parent_cells = board;
    data->cell = cell_tpl;
    counter = s.create("counter", play);
    s.get(counter)->add<eng::Text>();
    data->word_Display = {counter};
    lev_panel = s.create("Lev_panel", play);
    s.get(lev_panel)->set_active(false);
    data->Lev_panel = lev_panel;
    game_manager = s.create("Game_Manager");
    gui = s.create("GUI");

    game::WordEntrySlots slots;
    slots.canvas = canvas;
    slots.play_screen = play;
    slots.lines_layer = lines_layer;
    slots.game_manager = game_manager;
    slots.main_camera = camera_obj;
    slots.gui = gui;
    slots.letter_button = button;
    slots.cell_template = cell_tpl;
    slots.effects_parent = canvas;
    game::build_word_entry(s, slots);
    cm = s.component<game::controle_manager>(game_manager);
    s.launch();
  }

  /// Builds the wheel from `letters` and a board whose words are given with their cells
  /// (e.g. {"CAT", {"0_0", "1_0", "2_0"}}); cells sit on a 110-unit grid by their names.
  void level(const std::string& letters, const std::vector<std::pair<std::string, std::vector<std::string>>>& words) {
    data->Genrate_Letter_circle(letters);
    data->lettter_cell_pos = {""};
    for (const auto& [word, cells] : words) {
      std::string pos;
      for (const std::string& name : cells) {
        pos += "-" + name;
        if (!s.find(name)) {
          eng::ObjectId c = s.instantiate(cell_tpl, board);
          s.get(c)->set_name(name);
          int col = std::stoi(name.substr(0, name.find('_')));
          int row = std::stoi(name.substr(name.find('_') + 1));
          s.get(c)->set_local_position({110.0f * col, 110.0f * row, 0});
          s.get(c)->set_tag("cell_on");
          data->lettter_cell_pos.push_back(name);
        }
      }
      data->word_list.push_back(word);
      data->word_list_pos.push_back(pos);
    }
    data->n_word_Lev = static_cast<int32_t>(data->word_list.size());
    s.step_frame();  // start-ups of the new buttons and cells
  }

  eng::Vec2 screen_of(const std::string& name) {
    return s.camera().world_to_screen(s.get(s.find(name))->position());
  }
  void press(const std::string& name) {
    s.input().push(eng::PointerInput::Phase::Down, screen_of(name));
    s.step_frame();
  }
  void move(const std::string& name) {
    s.input().push(eng::PointerInput::Phase::Move, screen_of(name));
    s.step_frame();
  }
  void move_to(eng::Vec2 screen) {
    s.input().push(eng::PointerInput::Phase::Move, screen);
    s.step_frame();
  }
  void release() {
    s.input().push(eng::PointerInput::Phase::Up, s.input().position());
    s.step_frame();
  }
  /// Presses the first button, drags over the rest and releases.
  void drag(const std::vector<std::string>& names) {
    press(names.front());
    for (std::size_t i = 1; i < names.size(); ++i) move(names[i]);
    release();
  }
  /// The wheel button whose label reads `letter` (the first one not in `used`).
  std::string button_for(const std::string& letter, std::vector<std::string>& used) {
    for (eng::ObjectId id : data->_list_letters) {
      eng::GameObject* b = s.get(id);
      if (b->child_object(0)->get<eng::Text>()->text() != letter) continue;
      bool taken = false;
      for (auto& u : used) taken = taken || u == b->name();
      if (taken) continue;
      used.push_back(b->name());
      return b->name();
    }
    return {};
  }
  std::string counter_text() { return s.get(counter)->get<eng::Text>()->text(); }
  std::vector<eng::ObjectId> segments() {
    std::vector<eng::ObjectId> out;
    for (eng::ObjectId c : s.get(lines_layer)->children())
      if (eng::GameObject* o = s.get(c); o && !o->pending_removal()) out.push_back(c);
    return out;
  }
  eng::Color cell_letter_color(const std::string& name) {
    return s.get(s.find(name))->child_object(0)->get<eng::Text>()->color();
  }
};

}  // namespace entry_test
