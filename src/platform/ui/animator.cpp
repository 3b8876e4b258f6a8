/*
 * Plays one timed state at a time on an object. update advances the clock by a fixed frame step,
 * poses the object, calls the events that fell due, then loops, moves to the next state or
 * finishes. set_bool and play change the state from outside, and events may do so from within. A
 * gap in the frame numbers that update sees counts as a reactivation and brings back the defaults.
 */
#include "platform/ui/animator.h"

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/time/wait.h"

namespace eng {

void Animator::add_state(State s) { states_.push_back(std::move(s)); }
void Animator::add_transition(Transition t) { transitions_.push_back(std::move(t)); }
void Animator::add_bool(std::string name, bool default_value) {
  params_.push_back({std::move(name), default_value, default_value});
}

int Animator::state_index(const std::string& name) const {
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

void Animator::set_bool(const std::string& name, bool value) {
  Param* p = nullptr;
  for (auto& q : params_)
    if (q.name == name) p = &q;
  // An unknown name is added with default false and goes on to the transitions even when the value
  // is false. A known one returns on an unchanged value, so repeated calls do not restart its
  // state.
  if (!p) {
    params_.push_back({name, value, false});
  } else {
    if (p->value == value) return;
    p->value = value;
  }
  for (const auto& t : transitions_)
    if (t.param == name && t.value == value) {
      play(t.to);
      break;
    }
}

bool Animator::get_bool(const std::string& name) const {
  for (const auto& q : params_)
    if (q.name == name) return q.value;
  return false;
}

void Animator::play(const std::string& name) {
  int i = state_index(name);
  if (i < 0) {
    if (attached()) log().line("Animator: no state named " + name + " on " + object().name());
    return;
  }
  current_ = i;
  t_ = 0;
  finished_ = false;
  if (attached() && is_live()) {
    last_frame_ = scene().frame();  // a play on (re)activation wins over the default state
    pose();
    scene().request_frame();
  }
}

const std::string& Animator::current_state() const {
  static const std::string none;
  return current_ >= 0 ? states_[static_cast<std::size_t>(current_)].name : none;
}

void Animator::reset_to_default() {
  // Values are written directly, not through set_bool, so no transition fires.
  for (auto& p : params_) p.value = p.default_value;
  current_ = state_index(default_state_);
  t_ = 0;
  finished_ = current_ < 0;
  if (current_ >= 0) pose();
}

void Animator::start() {
  if (current_ < 0) reset_to_default();  // a state played before the first frame stays
  // Without this the first update would take the initial -2 for a gap and reset a state played
  // earlier.
  last_frame_ = scene().frame();
}

void Animator::pose() {
  const State& s = states_[static_cast<std::size_t>(current_)];
  if (s.apply) s.apply(object(), t_ < s.duration ? t_ : s.duration);
}

void Animator::update() {
  int64_t f = scene().frame();
  bool resumed = last_frame_ != f - 1 && last_frame_ != f;
  last_frame_ = f;
  if (resumed) reset_to_default();
  if (current_ < 0 || finished_) return;
  scene().request_frame();
  float before = t_;
  t_ += static_cast<float>(kFrameSeconds);
  int played = current_;
  const State& s = states_[static_cast<std::size_t>(current_)];
  // Events may change the state; take a copy of what is needed first.
  std::vector<std::string> due;
  // An event at time 0 fails the strict comparison with before, so the first step admits it
  // separately.
  for (const auto& e : s.events)
    if ((e.time > before || (before == 0 && e.time == 0)) && e.time <= t_ + 1e-5f) due.push_back(e.op);
  bool ended = s.duration <= 0 || t_ >= s.duration - 1e-5f;
  std::string next = s.next;
  bool loop = s.loop;
  pose();
  for (const auto& op : due)
    for (auto& c : object().components())
      if (c->call(op)) break;
  // When an event has moved to another state, ending the old one here would override that choice.
  if (current_ != played || !ended) return;
  if (loop) {
    t_ = 0;
  } else if (!next.empty()) {
    play(next);
  } else {
    finished_ = true;
  }
}

}  // namespace eng
