#include "board/animation_cell.h"

#include <algorithm>

#include "board/cell_meaning.h"
#include "board/fire_pick.h"
#include "board/read_data.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"

namespace game {

namespace {
constexpr float kStepWait = 0.02f;  // seconds between two turns of a spin
}  // namespace

void animation_cell::start() {
  pos = object().position();
  if (eng::GameObject* label = object().child_object(0))
    if (auto* t = label->get<eng::Text>()) color_txt = t->color();
}

void animation_cell::take_centre() {
  // The board is scaled to fit its room after the cells' start-up when a level of a new grid size
  // is built, so the start-up position can be stale by the time a spin runs; a spin about a stale
  // centre would carry the cell away from its place. A spin turns about its object's own origin,
  // which leaves that origin (and so this centre) unchanged for spins that overlap.
  pos = object().position();
}

void animation_cell::set_label_alpha() {
  eng::GameObject* label = object().child_object(0);
  if (!label) return;
  if (auto* t = label->get<eng::Text>()) t->set_color({color_txt.r, color_txt.g, color_txt.b, a_color});
}

void animation_cell::begin_spin(float euler_now) {
  if (spins_running_++ == 0) angle_s = euler_now;
}

void animation_cell::end_spin() {
  if (spins_running_ > 0) --spins_running_;
}

void animation_cell::start_rotate_cell() {
  eng::Scene& s = scene();
  eng::ObjectId fire_id = s.find("fire_");
  fire_pick* flight = fire_id ? s.component<fire_pick>(fire_id) : nullptr;
  if (!flight) {
    start_rotate_cell_(kStepWait);
    return;
  }
  fire = fire_id;
  flight->set_target_fire(object_id());
  if (read_Data* data = s.component<read_Data>(s.find("Main Camera"))) {
    auto& cells = data->lettter_cell_pos;
    auto it = std::find(cells.begin(), cells.end(), object().name());
    if (it != cells.end()) cells.erase(it);
    data->save_progress();  // the fire's cell is kept with the progress
    data->Check_Letter_list();
  }
  // The end test may have ended the level and removed the flight's target; the flight checks
  // its target before it touches it.
  if (fire_pick* still = s.component<fire_pick>(fire_id)) still->set_shoot_fire();
  if (eng::ObjectId stop_tap = s.find("stop_tap"))
    if (eng::GameObject* panel = s.get(stop_tap)) panel->set_active(false);
}

void animation_cell::start_rotate_cell(float time) {
  waitTime_extra = time;
  start_rotate_cell_(kStepWait);
}

void animation_cell::start_rotate() { Letter_Rotate(kStepWait); }

void animation_cell::start_rotate_cell_(float waitTime) {
  int stage = 0;
  start_routine([this, waitTime, stage]() mutable -> eng::Wait {
    if (stage == 0) {
      stage = 1;
      return eng::Wait::for_seconds(waitTime_extra);
    }
    if (stage == 1) {
      begin_spin(object().euler().y);
      take_centre();
      stage = 2;
    }
    if (angle <= angle_max) {
      object().rotate_around(pos, eng::kAxisY, angle);
      set_label_alpha();
      a_color += 0.05f;
      angle += 10;
      return eng::Wait::for_seconds(waitTime);
    }
    object().set_euler({0, angle_s, 0});
    angle = 0;
    end_spin();
    return eng::Wait::done();
  });
}

void animation_cell::Letter_Rotate(float waitTime) {
  bool first = true;
  start_routine([this, waitTime, first]() mutable -> eng::Wait {
    if (first) {
      begin_spin(object().euler().z);
      take_centre();
      first = false;
    }
    if (angle <= angle_max) {
      object().rotate_around(pos, eng::kAxisZ, angle);
      set_label_alpha();
      if (!color_is_hide) a_color -= 0.2f;
      if (a_color <= 0) {
        color_is_hide = true;
        a_color += 0.05f;
      } else if (color_is_hide) {
        a_color += 0.05f;
      }
      angle += 10;
      return eng::Wait::for_seconds(waitTime);
    }
    object().set_euler({0, 0, angle_s});
    angle = 0;
    color_is_hide = false;
    a_color = 1;
    end_spin();
    return eng::Wait::done();
  });
}

void animation_cell::pointer_clicked(const eng::PointerEvent&) {
  eng::Scene& s = scene();
  if (s.find("fire_")) {
    start_rotate_cell();
    return;
  }
  // Outside a fire flight the reveal would show the letter without counting it; the tap asks
  // for the meaning of a found word through the cell instead.
  if (cell_meaning* card = s.component<cell_meaning>(meaning_card)) card->cell_tapped(object().name());
}

eng::OpTable animation_cell::ops() const {
  static const eng::OpEntry t[] = {
      // With no argument the reveal entry; with a number of seconds the delayed reveal.
      {"start_rotate_cell",
       [](eng::Component& self, const eng::OpArg& arg) {
         auto& c = static_cast<animation_cell&>(self);
         if (std::holds_alternative<std::monostate>(arg))
           c.start_rotate_cell();
         else
           c.start_rotate_cell(eng::detail::arg_as<float>(arg));
       }},
      eng::op<&animation_cell::start_rotate>("start_rotate"),
      eng::op<&animation_cell::start_rotate_cell_>("start_rotate_cell_"),
      eng::op<&animation_cell::Letter_Rotate>("Letter_Rotate"),
  };
  return t;
}

}  // namespace game
