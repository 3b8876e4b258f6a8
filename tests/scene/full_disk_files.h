#pragma once
// The real file system with a full disk at one chosen moment: the n-th change (a write, a flush,
// a rename, a folder flush) fails with ENOSPC (or every change, while `full`), and a failing write leaves half its bytes behind,
// as a disk that fills up part-way does.
#include <cerrno>
#include <string>
#include <string_view>

#include "platform/prefs/file_layer.h"

namespace scene_test {

class FullDiskFiles : public eng::PosixFileLayer {
 public:
  int fail_at = -1;  // the change that fails, counted from 1; -1: none
  bool full = false;  // every change fails until room is made again
  int changes = 0;   // changes asked for so far
  bool failed() const { return fail_at > 0 && changes >= fail_at; }

  eng::FileStatus write(const std::string& path, std::string_view bytes) override {
    if (!fails()) return PosixFileLayer::write(path, bytes);
    PosixFileLayer::write(path, bytes.substr(0, bytes.size() / 2));
    return {ENOSPC};
  }
  eng::FileStatus sync_file(const std::string& path) override {
    return fails() ? eng::FileStatus{ENOSPC} : PosixFileLayer::sync_file(path);
  }
  eng::FileStatus rename(const std::string& from, const std::string& to) override {
    return fails() ? eng::FileStatus{ENOSPC} : PosixFileLayer::rename(from, to);
  }
  eng::FileStatus sync_dir(const std::string& dir) override {
    return fails() ? eng::FileStatus{ENOSPC} : PosixFileLayer::sync_dir(dir);
  }

 private:
  bool fails() { return ++changes == fail_at || full; }
};

}  // namespace scene_test
