/*
 * Forwards each update to Services::pump, doing nothing when the scene has no services.
 */
#include "platform/services/service_pump.h"

#include "platform/scene/scene.h"
#include "platform/services/services.h"

namespace eng {

void ServicePump::update() {
  if (Services* s = scene().services()) s->pump();
}

}  // namespace eng
