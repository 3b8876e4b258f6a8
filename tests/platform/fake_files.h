#pragma once
// A file layer in memory for the preference store's tests and fuzzer.
#include <cerrno>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/file_layer.h"

namespace eng {

// An in-memory file system that tells what has reached the disk from what is only in the page
// cache, so that a "power loss" can be simulated after any operation. Each file's content and
// the folder's entries become durable only through sync_file and sync_dir.
class FakeFiles : public FileLayer {
 public:
  // What survives a power loss besides what was flushed.
  enum class Loss {
    everything_unflushed,  // neither unflushed data nor unflushed renames survive
    data_only,             // renames reached the disk, unflushed file data did not
    nothing,               // everything written survives
  };

  // Fault injection, counted in operations that change something.
  int ops = 0;
  int power_off_after = -1;  // the machine stops right after this operation completes
  Loss loss = Loss::everything_unflushed;
  bool off = false;
  std::string failing;  // "write", "sync_file", "rename", "sync_dir", "remove", "make_dir", "read"
  int fail_error = ENOSPC;

  std::set<std::string> dirs{"/data"};

  void put(const std::string& path, const std::string& bytes) {
    auto node = std::make_shared<Node>();
    node->live = node->durable = bytes;
    live_[path] = node;
    durable_[path] = node;
  }
  /// A pipe or device under that name: it is there but reads as no regular file.
  void put_special(const std::string& path) {
    put(path, {});
    live_[path]->special = true;
  }
  bool has(const std::string& path) const { return live_.count(path) != 0; }
  std::string content(const std::string& path) const {
    auto it = live_.find(path);
    return it == live_.end() ? std::string("<missing>") : it->second->live;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& [name, node] : live_) out.push_back(name);
    return out;
  }
  void power_loss() {
    if (loss == Loss::everything_unflushed) live_ = durable_;
    if (loss != Loss::nothing) {
      for (auto& [name, node] : live_) node->live = node->durable;
    }
    durable_ = live_;
    for (auto& [name, node] : live_) node->durable = node->live;
    off = true;
  }
  void power_on() {
    off = false;
    power_off_after = -1;
    failing.clear();
  }

  FileStatus read(const std::string& path, std::string& out, std::size_t max_bytes) override {
    out.clear();
    if (off) return {EIO};
    if (failing == "read") return {fail_error};
    auto it = live_.find(path);
    if (it == live_.end()) return {ENOENT};
    if (it->second->special) return {EINVAL};
    if (it->second->live.size() > max_bytes) return {EFBIG};
    out = it->second->live;
    return {};
  }
  FileStatus write(const std::string& path, std::string_view bytes) override {
    if (off) return {EIO};
    if (!dirs.count(parent(path))) return step({ENOENT});
    if (live_.count(path) || dirs.count(path)) return step({EEXIST});  // created new, never reused
    auto& node = live_[path];
    node = std::make_shared<Node>();
    if (failing == "write") {
      node->live.assign(bytes.substr(0, bytes.size() / 2));  // a disk that fills up half-way
      return step({fail_error});
    }
    node->live.assign(bytes);
    return step({});
  }
  FileStatus sync_file(const std::string& path) override {
    if (off) return {EIO};
    if (failing == "sync_file") return step({fail_error});
    auto it = live_.find(path);
    if (it == live_.end()) return step({ENOENT});
    it->second->durable = it->second->live;
    return step({});
  }
  FileStatus rename(const std::string& from, const std::string& to) override {
    if (off) return {EIO};
    if (failing == "rename") return step({fail_error});
    auto it = live_.find(from);
    if (it == live_.end()) return step({ENOENT});
    auto node = it->second;
    live_.erase(it);
    live_[to] = node;
    return step({});
  }
  FileStatus sync_dir(const std::string& dir) override {
    if (off) return {EIO};
    if (failing == "sync_dir") return step({fail_error});
    durable_ = live_;
    return step({});
  }
  bool exists(const std::string& path) override { return off || live_.count(path) || dirs.count(path); }
  FileStatus remove(const std::string& path) override {
    if (off) return {EIO};
    if (failing == "remove") return step({fail_error});
    return step(live_.erase(path) ? FileStatus{} : FileStatus{ENOENT});
  }
  FileStatus make_dir(const std::string& path) override {
    if (off) return {EIO};
    if (failing == "make_dir") return step({fail_error});
    return step(dirs.insert(path).second ? FileStatus{} : FileStatus{EEXIST});
  }
  FileStatus list(const std::string& dir, std::vector<std::string>& out) override {
    out.clear();
    if (off) return {EIO};
    if (!dirs.count(dir)) return {ENOENT};
    for (const auto& [name, node] : live_)
      if (parent(name) == dir) out.push_back(name.substr(dir.size() + 1));
    return {};
  }

 private:
  struct Node {
    std::string live, durable;
    bool special = false;
  };
  static std::string parent(const std::string& path) { return path.substr(0, path.rfind('/')); }
  FileStatus step(FileStatus s) {
    if (++ops == power_off_after) power_loss();
    return s;
  }
  std::map<std::string, std::shared_ptr<Node>> live_, durable_;
};

}  // namespace eng
