/*
 * Builds the hook that fills in a game host's services; it copies the window flag, so it may
 * outlive this call.
 */
#include "app/desktop_services.h"

#include "platform/backends/desktop/curl_web_client.h"
#include "platform/backends/desktop/xdg_opener.h"

namespace app {

game::GameHost::ServiceSetup desktop_services(bool window) {
  return [window](eng::Services& services, eng::Log& log) {
    services.web = std::make_unique<eng::CurlWebClient>();
    if (window) services.opener = std::make_unique<eng::XdgOpener>(log);
  };
}

}  // namespace app
