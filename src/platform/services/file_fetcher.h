#pragma once
// Shipped files fetched when they are first needed rather than at start-up: the page asks its
// server for them after its first frame (a level list's parts, a dictionary, a meanings file), a
// desktop build reads them from its assets folder. A file's name is a path relative to where the
// shipped files live ("data/en-0.txt"); the answer is the file's bytes.
#include <functional>
#include <string>

#include "platform/core/data_folder.h"

namespace eng {

class FileFetcher {
 public:
  struct Result {
    bool ok = false;
    std::string bytes;  // the file, when ok
    std::string error;  // why not, when not ok (no connection, not found, an unsafe name)
  };
  using Done = std::function<void(Result)>;

  virtual ~FileFetcher() = default;
  /// Asks for `name`; `done` is called once with the file or the reason it did not come, on the
  /// main thread (from the page's event loop, or at once when the file is read from a folder).
  /// Whoever asks makes sure `done` finds what it touches still there.
  virtual void fetch(const std::string& name, Done done) = 0;
};

/// The desktop's fetcher: reads the file from a folder at once.
class FolderFetcher : public FileFetcher {
 public:
  explicit FolderFetcher(std::string root) : folder_(std::move(root)) {}
  void fetch(const std::string& name, Done done) override {
    Result r;
    if (auto text = folder_.read_text("/" + name, &r.error)) {
      r.ok = true;
      r.bytes = std::move(*text);
    }
    done(std::move(r));
  }

 private:
  DataFolder folder_;
};

}  // namespace eng
