#pragma once
// The few file operations the preference file needs, behind an interface so that tests can make
// any step fail or "crash" the machine between steps. Paths are plain byte strings; nothing here
// throws.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// The outcome of one file operation: 0, or the errno value that says why it failed.
struct FileStatus {
  int error = 0;
  bool ok() const { return error == 0; }
  /// The system's short text for `error` ("No space left on device").
  std::string text() const;
};

class FileLayer {
 public:
  virtual ~FileLayer() = default;
  /// The whole file into `out`. ENOENT when it does not exist, EFBIG when it is larger than
  /// `max_bytes`, EINVAL when it is not a regular file (a pipe, a device, a folder: opening or
  /// reading one could wait forever); `out` is then left empty.
  virtual FileStatus read(const std::string& path, std::string& out, std::size_t max_bytes) = 0;
  /// Creates the file new, readable by its owner only, and writes `bytes`; not yet flushed to
  /// the disk. Fails with EEXIST when the name is taken (a file, a folder or a link, followed
  /// nowhere), so nothing is ever written through a name someone else put there.
  virtual FileStatus write(const std::string& path, std::string_view bytes) = 0;
  /// Flushes the file's content to the disk (fsync).
  virtual FileStatus sync_file(const std::string& path) = 0;
  /// Atomically replaces `to` with `from` (both in the same folder).
  virtual FileStatus rename(const std::string& from, const std::string& to) = 0;
  /// Flushes the folder's entries (creations, renames, removals) to the disk.
  virtual FileStatus sync_dir(const std::string& dir) = 0;
  /// True unless the path is known not to exist: a name whose state cannot be told counts as
  /// taken, so that callers never reuse it.
  virtual bool exists(const std::string& path) = 0;
  virtual FileStatus remove(const std::string& path) = 0;
  /// Creates one folder level, private to its owner; fails with EEXIST when it is already there.
  virtual FileStatus make_dir(const std::string& path) = 0;
  /// The names (without the folder) of the entries of `dir`, in no set order.
  virtual FileStatus list(const std::string& dir, std::vector<std::string>& names) = 0;
};

/// Creates `dir` and every missing folder above it (each private to its owner); ok when it is
/// already there.
FileStatus make_dirs(FileLayer& files, const std::string& dir);

/// The real file system through POSIX calls (also what Emscripten's file system offers).
class PosixFileLayer : public FileLayer {
 public:
  FileStatus read(const std::string& path, std::string& out, std::size_t max_bytes) override;
  FileStatus write(const std::string& path, std::string_view bytes) override;
  FileStatus sync_file(const std::string& path) override;
  FileStatus rename(const std::string& from, const std::string& to) override;
  FileStatus sync_dir(const std::string& dir) override;
  bool exists(const std::string& path) override;
  FileStatus remove(const std::string& path) override;
  FileStatus make_dir(const std::string& path) override;
  FileStatus list(const std::string& dir, std::vector<std::string>& names) override;
};

/// The process-wide real file layer.
FileLayer& system_files();

}  // namespace eng
