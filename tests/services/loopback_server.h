#pragma once
// A small HTTP server for tests, bound to 127.0.0.1 only on a port the system picks. It answers
// at most `max_connections` connections, each with the one canned answer, or holds them open
// without answering until it is stopped, or (a hostile host) answers 200 and then streams bytes
// without end, plain or chunked, until the client hangs up; it stops by itself after
// `lifetime_ms`.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace services_test {

class LoopbackServer {
 public:
  struct Answer {
    int status = 200;
    std::string body;
    bool hold = false;  // accept, read the request, never answer
    enum class Stream { None, Plain, Chunked, Trickle };
    Stream stream = Stream::None;  // Plain, Chunked: as fast as it is read; Trickle: 1 byte / 20 ms
  };

  explicit LoopbackServer(Answer answer, int max_connections = 4, int lifetime_ms = 20000)
      : answer_(std::move(answer)), max_connections_(max_connections), lifetime_ms_(lifetime_ms) {
    listen_fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    int one = 1;
    ::setsockopt(listen_fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (::bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listen_fd_, 8) != 0) {
      ::close(listen_fd_);
      listen_fd_ = -1;
      return;
    }
    socklen_t len = sizeof addr;
    ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { serve(); });
  }

  ~LoopbackServer() { stop(); }

  void stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    for (int fd : held_) ::close(fd);
    held_.clear();
    if (listen_fd_ >= 0) ::close(listen_fd_);
    listen_fd_ = -1;
  }

  int port() const { return port_; }
  std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
  /// The request heads received so far.
  std::vector<std::string> requests() {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }

  /// Body bytes streamed so far, and whether the client hung up on the stream.
  std::size_t streamed() const { return streamed_; }
  bool hung_up() const { return hung_up_; }

  /// A port on 127.0.0.1 where nothing listens (bound, then closed).
  static int closed_port() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
  }

 private:
  void serve() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(lifetime_ms_);
    int served = 0;
    while (!stop_ && served < max_connections_ && std::chrono::steady_clock::now() < end) {
      pollfd p{listen_fd_, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      int fd = ::accept(listen_fd_, nullptr, nullptr);
      if (fd < 0) continue;
      ++served;
      std::string head = read_head(fd, end);
      {
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(head);
      }
      if (answer_.hold) {
        held_.push_back(fd);
        continue;
      }
      if (answer_.stream != Answer::Stream::None) {
        stream_without_end(fd, end);
        ::close(fd);
        continue;
      }
      const std::string reply = "HTTP/1.1 " + std::to_string(answer_.status) + " X\r\nContent-Length: " +
                                std::to_string(answer_.body.size()) + "\r\nConnection: close\r\n\r\n" + answer_.body;
      std::size_t sent = 0;
      while (sent < reply.size()) {
        ssize_t n = ::send(fd, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
      }
      ::close(fd);
    }
  }

  // Sends all of `data`, waiting (50 ms at a time) while the client does not read; false once the
  // client has hung up, the server is stopped or its lifetime is over.
  bool send_all(int fd, const std::string& data, std::chrono::steady_clock::time_point end) {
    std::size_t sent = 0;
    while (sent < data.size()) {
      if (stop_ || std::chrono::steady_clock::now() >= end) return false;
      pollfd p{fd, POLLOUT, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      if (p.revents & (POLLERR | POLLHUP)) return false;
      ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) continue;
      if (n <= 0) return false;
      sent += static_cast<std::size_t>(n);
    }
    return true;
  }

  void stream_without_end(int fd, std::chrono::steady_clock::time_point end) {
    using S = Answer::Stream;
    const S kind = answer_.stream;
    std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n";
    head += kind == S::Chunked ? "Transfer-Encoding: chunked\r\n\r\n" : "Connection: close\r\n\r\n";
    if (!send_all(fd, head, end)) return;
    const std::string block(kind == S::Trickle ? 1 : 16384, 'a');
    const std::string piece = kind == S::Chunked ? "4000\r\n" + block + "\r\n" : block;
    for (;;) {
      if (!send_all(fd, piece, end)) {
        hung_up_ = !stop_ && std::chrono::steady_clock::now() < end;
        return;
      }
      streamed_ += block.size();
      if (kind == S::Trickle) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  std::string read_head(int fd, std::chrono::steady_clock::time_point end) {
    std::string head;
    char buf[1024];
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384 && !stop_ &&
           std::chrono::steady_clock::now() < end) {
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      ssize_t n = ::recv(fd, buf, sizeof buf, 0);
      if (n <= 0) break;
      head.append(buf, static_cast<std::size_t>(n));
    }
    return head;
  }

  Answer answer_;
  int max_connections_;
  int lifetime_ms_;
  int listen_fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<std::size_t> streamed_{0};
  std::atomic<bool> hung_up_{false};
  std::thread thread_;
  std::mutex mutex_;
  std::vector<std::string> requests_;
  std::vector<int> held_;  // connections held open (serve thread only, then stop())
};

}  // namespace services_test
