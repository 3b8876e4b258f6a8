/*
 * Runs HTTP GETs through libcurl's multi interface on one worker thread. Get wraps a Job in a
 * request; sending it queues the Job under mutex_ and starts or wakes the worker, which moves it
 * into its own list of transfers, drives them and publishes each outcome through the Job's done
 * flag. The request reads results only once done is set, so they need no lock. Cancelling goes the
 * other way: the request sets a flag and wakes the worker, which alone touches the transfers.
 */
#include "platform/backends/desktop/curl_web_client.h"

#include <atomic>
#include <mutex>

#include <curl/curl.h>

namespace eng {

namespace {
std::once_flag g_curl_init;
constexpr long kPollMs = 1000;  // the worker's longest sleep; wake() cuts it short
}  // namespace

// Held by shared_ptr on both sides, so a request may be destroyed while libcurl is still appending
// to body.
struct CurlWebClient::Job {
  std::string url;
  std::vector<std::string> headers;
  long timeout_ms = kTimeoutMs;
  std::atomic<bool> cancelled{false};
  std::atomic<bool> done{false};
  // Written by the worker before `done` is set; read by the main thread after.
  bool network_error = false;
  std::string error;
  long code = 0;
  std::string body;
  bool too_large = false;  // the body passed WebClient::kMaxBodyBytes and the transfer was stopped
};

namespace {

class CurlRequest : public WebRequest {
 public:
  CurlRequest(CurlWebClient& client, std::shared_ptr<CurlWebClient::Job> job) : client_(client), job_(std::move(job)) {}
  ~CurlRequest() override {
    // An unsent Job is unknown to the worker and a done one has left its list, so neither needs
    // cancelling.
    if (sent_ && !job_->done.load(std::memory_order_acquire)) {
      job_->cancelled.store(true, std::memory_order_release);
      client_.wake();
    }
  }
  void SetRequestHeader(const std::string& name, const std::string& value) override {
    // Headers freeze on sending, because the worker then reads the vector without a lock.
    if (!sent_) job_->headers.push_back(name + ": " + value);
  }
  void SendWebRequest() override {
    if (sent_) return;
    sent_ = true;
    client_.submit(job_);
  }
  bool isDone() const override { return job_->done.load(std::memory_order_acquire); }
  bool isNetworkError() const override { return isDone() && job_->network_error; }
  std::string error() const override { return isDone() ? job_->error : std::string(); }
  long responseCode() const override { return isDone() ? job_->code : 0; }
  std::string text() const override { return isDone() ? job_->body : std::string(); }

 private:
  CurlWebClient& client_;  // outlives its requests (the scene holding them goes first)
  std::shared_ptr<CurlWebClient::Job> job_;
  bool sent_ = false;
};

size_t write_body(char* data, size_t size, size_t count, void* user) {
  auto& job = *static_cast<CurlWebClient::Job*>(user);
  const size_t n = size * count;
  // Comparing with the room left avoids overflow in a sum; body never passes the cap, so the
  // subtraction cannot wrap. With a cap of 100 and 90 bytes held, 10 more fit and 11 stop the
  // transfer.
  if (n > WebClient::kMaxBodyBytes - job.body.size()) {
    job.too_large = true;
    return 0;  // fewer bytes taken than given: libcurl stops the transfer (CURLE_WRITE_ERROR)
  }
  job.body.append(data, n);
  return n;
}

// One transfer in the multi handle.
struct Transfer {
  std::shared_ptr<CurlWebClient::Job> job;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  char errbuf[CURL_ERROR_SIZE] = {};
};

void finish(Transfer& t, CURLcode code) {
  auto& job = *t.job;
  // An HTTP error status still counts as success here: a 404 gives code 404 and its body, with
  // network_error false.
  if (code == CURLE_OK) {
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &job.code);
  } else {
    job.network_error = true;
    const bool too_large = job.too_large || code == CURLE_FILESIZE_EXCEEDED;
    // The size cap's message wins, then libcurl's detailed text, then the general text for the
    // code.
    job.error = too_large ? WebClient::too_large_error() : t.errbuf[0] ? t.errbuf : curl_easy_strerror(code);
    job.body.clear();
  }
  // Must stay last: the release store pairs with the acquire in isDone, making every field written
  // above visible to the main thread.
  job.done.store(true, std::memory_order_release);
}

}  // namespace

CurlWebClient::CurlWebClient(long timeout_ms) : timeout_ms_(timeout_ms) {
  std::call_once(g_curl_init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlWebClient::~CurlWebClient() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
    if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
  }
  // Joined outside the lock, since run takes mutex_ on its way out and would otherwise deadlock.
  if (worker_.joinable()) worker_.join();
}

std::unique_ptr<WebRequest> CurlWebClient::Get(const std::string& url) {
  auto job = std::make_shared<Job>();
  job->url = url;
  job->timeout_ms = timeout_ms_;
  return std::make_unique<CurlRequest>(*this, std::move(job));
}

void CurlWebClient::submit(std::shared_ptr<Job> job) {
  std::lock_guard<std::mutex> lock(mutex_);
  incoming_.push_back(std::move(job));
  if (!worker_.joinable()) {
    // Set before the thread starts, so run can read multi_ without the lock.
    multi_ = curl_multi_init();
    worker_ = std::thread([this] { run(); });
  } else if (multi_) {
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
  }
}

void CurlWebClient::wake() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void CurlWebClient::run() {
  CURLM* multi = static_cast<CURLM*>(multi_);
  // Each Transfer has its own allocation, so the errbuf address given to libcurl stays valid when
  // the vector grows or shifts.
  std::vector<std::unique_ptr<Transfer>> transfers;
  auto remove = [&](std::size_t i) {
    Transfer& t = *transfers[i];
    curl_multi_remove_handle(multi, t.easy);
    curl_easy_cleanup(t.easy);
    // libcurl does not copy the header list, so it is freed only after the easy handle.
    curl_slist_free_all(t.headers);
    transfers.erase(transfers.begin() + static_cast<std::ptrdiff_t>(i));
  };
  for (;;) {
    std::vector<std::shared_ptr<Job>> fresh;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (stop_) break;
      // Swapping keeps the lock short; no transfer work happens while the main thread could be
      // waiting in submit.
      fresh.swap(incoming_);
    }
    for (auto& job : fresh) {
      auto t = std::make_unique<Transfer>();
      t->job = std::move(job);
      t->easy = curl_easy_init();
      for (const std::string& h : t->job->headers) t->headers = curl_slist_append(t->headers, h.c_str());
      CURL* e = t->easy;
      curl_easy_setopt(e, CURLOPT_URL, t->job->url.c_str());
      curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
      curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
      curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
      // Keeps libcurl from using signals for timeouts, which is unsuitable in a process with
      // several threads.
      curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
      curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, t->job->timeout_ms);
      curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, write_body);
      curl_easy_setopt(e, CURLOPT_WRITEDATA, t->job.get());
      // A length announced over the cap is refused before any of the body is read.
      curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(WebClient::kMaxBodyBytes));
      curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errbuf);
      curl_multi_add_handle(multi, e);
      transfers.push_back(std::move(t));
    }
    // Walks backwards so that an erase never shifts an index still to be visited. Coming before
    // the perform call, it also drops a Job cancelled while queued before it sends anything.
    for (std::size_t i = transfers.size(); i-- > 0;)
      if (transfers[i]->job->cancelled.load(std::memory_order_acquire)) remove(i);
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      for (std::size_t i = 0; i < transfers.size(); ++i) {
        if (transfers[i]->easy != msg->easy_handle) continue;
        // The result is read before remove, because removing the handle invalidates msg.
        finish(*transfers[i], msg->data.result);
        remove(i);
        break;
      }
    }
    // Returns early on socket activity or a wakeup. A wakeup sent before the poll begins is
    // remembered, so a Job queued since the swap is not left waiting.
    curl_multi_poll(multi, nullptr, 0, kPollMs, nullptr);
  }
  // Exit: whatever is still in flight is dropped, unfinished.
  while (!transfers.empty()) remove(transfers.size() - 1);
  // Under the lock, wake sees either a live handle or null, never one being freed.
  std::lock_guard<std::mutex> lock(mutex_);
  curl_multi_cleanup(multi);
  multi_ = nullptr;
}

}  // namespace eng
