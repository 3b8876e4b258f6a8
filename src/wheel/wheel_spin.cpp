#include "wheel/wheel_spin.h"

#include <cstdio>

#include "flow/gui_manager.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"

namespace game {

namespace {
constexpr float kFullTurns = 720;    // degrees of run-up before the prize's sector
constexpr float kStepDegrees = 6;    // turned each spin step
constexpr float kLightPause = 0.5f;  // seconds between the light show's phases
constexpr int kLightPhases = 6;

std::string number_text(float f) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(f));  // as a stream writes it
  return buf;
}

// The picture lamp `i` gets in phase `phase` of the light show: an alternating pattern, its
// inverse, then chases to picture 0, to 1, to 0 and to 1.
int lamp_picture(int phase, std::size_t i) {
  const bool even = i % 2 == 0;
  switch (phase) {
    case 0: return even ? 1 : 0;
    case 1: return even ? 0 : 1;
    case 2:
    case 4: return 0;
    default: return 1;
  }
}
}  // namespace

int32_t wheel_spin::draw_prize(eng::Random& random) { return wheel_prize::draw(random); }

void wheel_spin::Spin() { start_spin(kSpinWait); }

bool wheel_spin::start_spin(float waitTime) {
  if (spinning_) return false;
  GUI_Manager* gui = scene().component<GUI_Manager>(GUI_manager_);
  ENG_CHECK_RET(gui, false);
  gui->start_routine(Spin_run(waitTime));
  return true;
}

eng::RoutineFn wheel_spin::Spin_run(float waitTime) {
  // The routine runs on GUI_Manager's object, so it finds the wheel by handle at every step; the
  // scene owns the scheduler and so outlives the routine.
  eng::Scene* s = &scene();
  const eng::ObjectId self = object_id();
  bool begun = false, given = false;
  return [s, self, waitTime, begun, given]() mutable -> eng::Wait {
    wheel_spin* w = s->component<wheel_spin>(self);
    if (!w || given) return eng::Wait::done();  // a removed wheel's paid prize stays pending in the store
    if (!begun) {
      begun = true;
      w->begin_spin();
    }
    if (!w->stop_wheel) {
      w->run_up_step();
    } else {
      given = true;
      w->give_prize();
    }
    return eng::Wait::for_seconds(waitTime);
  };
}

void wheel_spin::begin_spin() {
  spinning_ = true;
  index_spin_ = draw_prize(scene().random());
  set_highlights(deactive_item);
  slow_angle = slow_angle_of(index_spin_);
  angle_max = kFullTurns + slow_angle;
  log().line("angle_max=" + number_text(angle_max) + "  slow_angle=" + number_text(slow_angle));
  v = {0, 0, 0};
  apply_v();
  angle = 0;
  stop_wheel = false;
}

// One value of the run-up a step; in the step that reaches angle_max the wheel is put there and
// at once at the prize's angle (the same orientation), and the run-up is over.
void wheel_spin::run_up_step() {
  v = {0, 0, angle};
  apply_v();
  if (angle <= angle_max - 1) {
    angle += kStepDegrees;
  } else {
    v = {0, 0, slow_angle};
    apply_v();
    stop_wheel = true;
  }
}

void wheel_spin::give_prize() {
  if (index_spin_ >= 0 && static_cast<std::size_t>(index_spin_) < Power_win.size())
    if (auto* img = scene().component<eng::Image>(Power_win[static_cast<std::size_t>(index_spin_)]))
      img->set_color(active_item);
  spinning_ = false;
  GUI_Manager* gui = scene().component<GUI_Manager>(GUI_manager_);
  ENG_CHECK_RET(gui, );
  gui->give_wheel_prize(index_spin_);
}

void wheel_spin::apply_v() { object().set_local_euler(v); }

void wheel_spin::set_highlights(eng::Color c) {
  for (std::size_t k = 0; k < Power_win.size() && k < static_cast<std::size_t>(kPrizes); ++k)
    if (auto* img = scene().component<eng::Image>(Power_win[k])) img->set_color(c);
}

void wheel_spin::set_lamp(std::size_t i, int p) {
  if (static_cast<std::size_t>(p) >= light_.size()) return;  // checked once at start-up
  if (eng::Image* lamp = led_L[i].get(scene())) lamp->set_picture(light_[static_cast<std::size_t>(p)]);
}

eng::RoutineFn wheel_spin::Open_light(float waitTime) {
  enum class Stage { Lamp, Waiting, Pause };
  int phase = 0;       // 0 to 5
  std::size_t i = 0;   // the lamp of this phase
  std::size_t j = 0;   // waits done after lamp i
  Stage stage = Stage::Lamp;
  // Owned by this component: the scheduler drops it with the component, so `this` stays valid.
  return [this, waitTime, phase, i, j, stage]() mutable -> eng::Wait {
    for (;;) {
      switch (stage) {
        case Stage::Lamp:
          if (i >= led_L.size()) {
            stage = Stage::Pause;
            return eng::Wait::for_seconds(kLightPause);
          }
          set_lamp(i, lamp_picture(phase, i));
          j = 0;
          stage = Stage::Waiting;
          break;
        case Stage::Waiting: {
          // The patterns hold each lamp for n + 1 waits, the chases for one.
          const std::size_t waits = phase < 2 ? led_L.size() + 1 : 1;
          if (j < waits) {
            ++j;
            return eng::Wait::for_seconds(waitTime);
          }
          ++i;
          stage = Stage::Lamp;
          break;
        }
        case Stage::Pause:
          phase = (phase + 1) % kLightPhases;
          i = 0;
          stage = Stage::Lamp;
          break;
      }
    }
  };
}

void wheel_spin::start() {
  if (light_.size() < 2) log().line("wheel_spin: the lamps need two pictures; the light show sets none");
  start_lights();
  last_frame_ = scene().frame();
}

// A frame without update since the last one means the panel was closed: its light routine was
// dropped (or is about to be), so the show starts again.
void wheel_spin::update() {
  const int64_t f = scene().frame();
  if (last_frame_ != f - 1 && last_frame_ != f) start_lights();
  last_frame_ = f;
}

void wheel_spin::start_lights() {
  stop_routine(lights_);
  lights_ = start_routine(Open_light(kLightWait));
}

eng::OpTable wheel_spin::ops() const {
  static const eng::OpEntry table[] = {eng::op<&wheel_spin::Spin>("Spin")};
  return table;
}

void wheel_spin::remap_refs(const eng::RefRemap& remap) {
  for (auto& o : Power_win) o = remap(o);
  for (auto& l : led_L) l.id = remap(l.id);
  GUI_manager_ = remap(GUI_manager_);
}

}  // namespace game
