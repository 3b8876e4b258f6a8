#pragma once
// The desktop's web client: libcurl on one worker thread (started with the first request), so
// the main thread only ever polls. A request ends after WebClient::kTimeoutMs as a network error;
// a request released while in flight is cancelled, and the client's destructor cancels every
// request still in flight and joins the worker.
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/services/web_client.h"

namespace eng {

class CurlWebClient : public WebClient {
 public:
  explicit CurlWebClient(long timeout_ms = kTimeoutMs);
  ~CurlWebClient() override;
  CurlWebClient(const CurlWebClient&) = delete;
  CurlWebClient& operator=(const CurlWebClient&) = delete;

  std::unique_ptr<WebRequest> Get(const std::string& url) override;

  struct Job;  // one request's state, shared by the request and the worker

  /// Hands a sent request to the worker (starting it if needed).
  void submit(std::shared_ptr<Job> job);
  /// Wakes the worker to look at cancellations.
  void wake();

 private:
  void run();

  long timeout_ms_;
  std::mutex mutex_;
  std::vector<std::shared_ptr<Job>> incoming_;
  void* multi_ = nullptr;  // CURLM*, made and used by the worker only; wake() needs it under mutex_
  bool stop_ = false;
  std::thread worker_;
};

}  // namespace eng
