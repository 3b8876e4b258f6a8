#pragma once
// The animation controller of an object: named states (each a timed pose function with events),
// named boolean parameters and transitions on them. Setting a parameter plays the state its
// transition names (the "hide" flag of a panel plays its hide or show state). When the object
// becomes active again, or the controller is switched on again, the parameters return to their
// defaults and the default state plays from its start.
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace eng {

class Animator : public ComponentOf<Animator> {
 public:
  /// At `time` seconds into the state, the operation `op` is called on the object's components.
  struct Event {
    float time = 0;
    std::string op;
  };
  struct State {
    std::string name;
    float duration = 0;  // seconds; 0 poses once
    bool loop = false;
    /// Poses the object at `t` seconds into the state (0 <= t <= duration).
    std::function<void(GameObject&, float t)> apply;
    std::vector<Event> events;
    std::string next;  // played when a non-looping state ends; empty: stay on the last pose
  };
  struct Transition {
    std::string param;
    bool value = false;
    std::string to;
  };

  // Authoring (scene builder).
  void add_state(State s);
  void add_transition(Transition t);
  void add_bool(std::string name, bool default_value);
  void set_default_state(std::string name) { default_state_ = std::move(name); }

  // Operations.
  void set_bool(const std::string& name, bool value);
  bool get_bool(const std::string& name) const;
  /// Plays the state `name` from its start; an unknown name logs one line and changes nothing.
  void play(const std::string& name);
  const std::string& current_state() const;
  const std::vector<State>& states() const { return states_; }
  /// Seconds into the current state.
  float state_time() const { return t_; }
  bool playing() const { return current_ >= 0 && !finished_; }

  bool wants_update() const override { return true; }
  void start() override;
  void update() override;

 private:
  struct Param {
    std::string name;
    bool value = false;
    bool default_value = false;
  };
  int state_index(const std::string& name) const;
  void reset_to_default();
  void pose();

  std::vector<State> states_;
  std::vector<Transition> transitions_;
  std::vector<Param> params_;
  std::string default_state_;
  int current_ = -1;
  float t_ = 0;
  bool finished_ = false;
  int64_t last_frame_ = -2;
};

}  // namespace eng
