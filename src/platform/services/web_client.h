#pragma once
// The platform's web client for plain GET requests. A request is sent and then polled from the
// main thread (isDone) across frames; nothing waits for the network. Destroying a request
// releases it, cancelling it when it is still in flight.
#include <memory>
#include <string>

namespace eng {

class WebRequest {
 public:
  virtual ~WebRequest() = default;
  virtual void SetRequestHeader(const std::string& name, const std::string& value) = 0;
  virtual void SendWebRequest() = 0;
  /// True once the request has ended, with an answer or a network error.
  virtual bool isDone() const = 0;
  /// No connection, a failed name look-up, a transfer failure or the time-out. An answer with
  /// an HTTP error status is not a network error.
  virtual bool isNetworkError() const = 0;
  virtual std::string error() const = 0;
  virtual long responseCode() const = 0;
  /// The response body (bytes as received).
  virtual std::string text() const = 0;
};

class WebClient {
 public:
  virtual ~WebClient() = default;
  /// A GET request for `url`, not yet sent.
  virtual std::unique_ptr<WebRequest> Get(const std::string& url) = 0;

  static constexpr long kTimeoutMs = 10000;  // a request ends as a network error after this
};

}  // namespace eng
