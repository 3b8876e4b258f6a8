// The online dictionary probe.
#include "services/get_data.h"

#include <memory>

#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "platform/services/services.h"
#include "platform/text/log_text.h"

namespace game {

bool valid_dict_host(const std::string& host) {
  const std::size_t colon = host.find(':');
  const std::string name = host.substr(0, colon);
  if (name.empty() || name.size() > 253 || name.front() == '-' || name.front() == '.') return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-'))
      return false;
  if (colon == std::string::npos) return true;
  const std::string port = host.substr(colon + 1);
  if (port.empty() || port.size() > 5) return false;
  long value = 0;
  for (char c : port) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return value >= 1 && value <= 65535;
}

void get_data::start() {
  if (dict_host.empty()) {
    log().line("get_data: no dictionary host is set; the online lookup is off");
    return;
  }
  if (!valid_dict_host(dict_host)) {
    log().line("get_data: the dictionary host " + text::log_safe(dict_host, 260) + " is not HOST[:PORT]; the online lookup is off");
    return;
  }
  eng::Services* s = scene().services();
  if (!s || !s->web) {
    log().line("get_data: no web client in this build; the online lookup is off");
    return;
  }
  start_routine(GetText());
}

eng::RoutineFn get_data::GetText() {
  // RoutineFn is copied around, so the request is shared; releasing the last copy (the routine's
  // end, or the scene's) releases the request, cancelling it if still in flight.
  std::shared_ptr<eng::WebRequest> request =
      scene().services()->web->Get("http://" + dict_host + kPath);
  request->SetRequestHeader("Content-Type", "application/json");
  request->SendWebRequest();
  eng::Log* log = &this->log();  // the scene's log; the routine ends with the scene
  return [request, log]() mutable {
    if (!request->isDone()) return eng::Wait::next_frame();
    if (request->isNetworkError()) log->line(text::log_safe(request->error(), kMaxLoggedBytes));
    else log->line(text::log_safe(request->text(), kMaxLoggedBytes));
    request.reset();
    return eng::Wait::done();
  };
}

}  // namespace game
