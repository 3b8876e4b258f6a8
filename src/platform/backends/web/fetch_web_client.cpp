#include "platform/backends/web/fetch_web_client.h"

#include <cstring>
#include <vector>

#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

// Emscripten's close of a fetch forgets its request but lets the browser go on receiving it:
// the request itself is aborted here first (the browser then drops what it holds of the answer).
// clang-format off
EM_JS(void, wg_fetch_abort, (unsigned id), {
  var xhr = Fetch.xhrs[id - 1];
  if (xhr) xhr.abort();
});
// clang-format on

namespace eng {

namespace {

/// Stops fetch `f` in flight and releases it; its onerror is called with `f->userData` as it is.
void abort_and_close(emscripten_fetch_t* f) {
  wg_fetch_abort(f->id);
  emscripten_fetch_close(f);
}

class FetchRequest : public WebRequest {
 public:
  FetchRequest(std::string url, long timeout_ms) : url_(std::move(url)), timeout_ms_(timeout_ms) {}
  ~FetchRequest() override {
    if (!fetch_) return;
    // Closing calls onerror at once; it must not touch this object any more.
    emscripten_fetch_t* f = fetch_;
    fetch_ = nullptr;
    f->userData = nullptr;
    abort_and_close(f);
  }

  void SetRequestHeader(const std::string& name, const std::string& value) override {
    if (sent_) return;
    header_text_.push_back(name);
    header_text_.push_back(value);
  }

  void SendWebRequest() override {
    if (sent_) return;
    sent_ = true;
    for (const std::string& h : header_text_) header_ptrs_.push_back(h.c_str());
    header_ptrs_.push_back(nullptr);
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.requestHeaders = header_ptrs_.data();
    attr.timeoutMSecs = static_cast<unsigned long>(timeout_ms_);
    attr.userData = this;
    attr.onsuccess = &FetchRequest::ended;
    attr.onerror = &FetchRequest::ended;
    attr.onprogress = &FetchRequest::progressed;
    fetch_ = emscripten_fetch(&attr, url_.c_str());
  }

  bool isDone() const override { return done_; }
  bool isNetworkError() const override { return done_ && network_error_; }
  std::string error() const override { return error_; }
  long responseCode() const override { return code_; }
  std::string text() const override { return body_; }

 private:
  // The browser holds the answer until it ends; the progress reports let a body that passes the
  // cap be stopped there rather than at the time limit (a hostile host streams without end).
  static void progressed(emscripten_fetch_t* f) {
    auto* self = static_cast<FetchRequest*>(f->userData);
    if (!self || f->dataOffset + f->numBytes <= WebClient::kMaxBodyBytes) return;
    self->stop_too_large(f);
  }

  void stop_too_large(emscripten_fetch_t* f) {
    code_ = f->status;
    network_error_ = true;
    error_ = WebClient::too_large_error();
    body_.clear();
    done_ = true;
    fetch_ = nullptr;
    f->userData = nullptr;  // the close calls onerror, which then finds no request
    abort_and_close(f);
  }

  static void ended(emscripten_fetch_t* f) {
    auto* self = static_cast<FetchRequest*>(f->userData);
    if (!self) return;  // aborted by the destructor
    if (f->numBytes > WebClient::kMaxBodyBytes) {  // the whole answer came in one report
      self->stop_too_large(f);
      return;
    }
    self->code_ = f->status;
    // Status 0: no answer at all (no connection, a refused request, the time-out).
    self->network_error_ = f->status == 0;
    if (self->network_error_) self->error_ = f->statusText[0] ? f->statusText : "network error";
    else if (f->data && f->numBytes > 0) self->body_.assign(f->data, static_cast<std::size_t>(f->numBytes));
    self->done_ = true;
    self->fetch_ = nullptr;
    emscripten_fetch_close(f);
  }

  std::string url_;
  long timeout_ms_;
  std::vector<std::string> header_text_;   // name, value, name, value, ...
  std::vector<const char*> header_ptrs_;   // into header_text_, null-terminated
  emscripten_fetch_t* fetch_ = nullptr;    // while in flight
  bool sent_ = false, done_ = false, network_error_ = false;
  long code_ = 0;
  std::string error_, body_;
};

}  // namespace

std::unique_ptr<WebRequest> FetchWebClient::Get(const std::string& url) {
  return std::make_unique<FetchRequest>(url, timeout_ms_);
}

}  // namespace eng
