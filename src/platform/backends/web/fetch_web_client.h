#pragma once
// The browser's web client: Emscripten's fetch, whose call-backs come on the main thread between
// frames. Ends after WebClient::kTimeoutMs as a network error; releasing a request in flight
// aborts it.
#include "platform/services/web_client.h"

namespace eng {

class FetchWebClient : public WebClient {
 public:
  explicit FetchWebClient(long timeout_ms = kTimeoutMs) : timeout_ms_(timeout_ms) {}
  std::unique_ptr<WebRequest> Get(const std::string& url) override;

 private:
  long timeout_ms_;
};

}  // namespace eng
