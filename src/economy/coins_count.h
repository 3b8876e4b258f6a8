#pragma once
// The animated counter of a coin text: steps the shown number from one value to another, one
// step a frame (the waits used are shorter than a frame), writing `str` + `count` each step. Sits
// on the coin display of GUI_Manager and on the reward text of the level-complete panel.
//
// All state is in the fields: a new count overwrites them while an older routine keeps stepping
// the same fields, so a count in the other direction ends the older one at its next step.
#include <cstdint>
#include <string>

#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace game {

class coins_count : public eng::ComponentOf<coins_count> {
 public:
  eng::Ref<eng::Text> coins_display;  // taken from this object at start-up
  int32_t Start_count = 0;            // value the current count started from
  int32_t count_add_val = 0;          // amount being counted; kept for reference
  int32_t count = 0;                  // number shown now
  int32_t count_max = 0;              // number the current count runs to
  int32_t pas = 1;                    // step of the one-by-one routines
  std::string str;                    // written in front of the number

  /// Counts up one by one from `S_count` by `val_count`; the first step runs inside the call.
  void count_UP(int32_t S_count, int32_t val_count);
  /// Counts down one by one from `S_count` by `val_count`.
  void count_DOWN(int32_t S_count, int32_t val_count);
  /// Counts up in steps of 100 from `S_count` by `val_count`.
  void count_UP_speed(int32_t S_count, int32_t val_count);

  /// The routines, for the caller to start with start_routine(); `waitTime` in seconds.
  eng::RoutineFn Count_UP(float waitTime);
  eng::RoutineFn Count_DOWN(float waitTime);
  eng::RoutineFn Count_UP_speed(float waitTime);

  void start() override;

 private:
  void show();
  void bind_display();
  /// Sets the count's fields for a count from `S_count` by `val_count` towards `count_max`.
  void set_count(int32_t S_count, int32_t val_count, int32_t max);
};

}  // namespace game
