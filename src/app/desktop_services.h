#pragma once
// The desktop's outside services for a launch: libcurl's web client, and in a window the
// xdg-open opener (a headless run keeps the recording opener, which opens nothing).
#include "scene/game_host.h"

namespace app {

game::GameHost::ServiceSetup desktop_services(bool window);

}  // namespace app
