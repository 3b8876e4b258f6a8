#pragma once
// The platform's web client for plain GET requests. A request is sent and then polled from the
// main thread (isDone) across frames; nothing waits for the network. Destroying a request
// releases it, cancelling it when it is still in flight.
#include <cstddef>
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
  /// An answer body longer than this ends the request as a network error, its transfer stopped
  /// as soon as the cap is passed (one dictionary entry is a few KB; a hostile host streams
  /// without end).
  static constexpr std::size_t kMaxBodyBytes = 64 * 1024;
  /// The error text of an answer stopped at kMaxBodyBytes.
  static std::string too_large_error() {
    return "the answer is larger than " + std::to_string(kMaxBodyBytes) + " bytes; the transfer was stopped";
  }
};

}  // namespace eng
