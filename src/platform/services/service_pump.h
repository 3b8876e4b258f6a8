#pragma once
// Runs the scene's outside services once a frame (Services::pump), in the update step: the local
// backends' timers and the events other threads posted for the main thread.
#include "platform/scene/component.h"

namespace eng {

class ServicePump : public ComponentOf<ServicePump> {
 public:
  bool wants_update() const override { return true; }
  void update() override;
};

}  // namespace eng
