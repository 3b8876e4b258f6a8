#include "platform/prefs/file_layer.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace eng {

namespace {

FileStatus from_errno() { return FileStatus{errno != 0 ? errno : EIO}; }

int open_retry(const char* path, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ::open(path, flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// close() is not retried on EINTR: on Linux the descriptor is already gone by then.
FileStatus close_fd(int fd) {
  if (::close(fd) != 0 && errno != EINTR) return from_errno();
  return {};
}

FileStatus fsync_fd(int fd) {
  int r;
  do {
    r = ::fsync(fd);
  } while (r != 0 && errno == EINTR);
  return r == 0 ? FileStatus{} : from_errno();
}

}  // namespace

std::string FileStatus::text() const { return error == 0 ? std::string("ok") : std::string(std::strerror(error)); }

FileStatus PosixFileLayer::read(const std::string& path, std::string& out, std::size_t max_bytes) {
  out.clear();
  // O_NONBLOCK: opening a pipe that nobody writes to would otherwise wait for a writer. It has no
  // effect on the reads of a regular file, the only kind read past the fstat.
  int fd = open_retry(path.c_str(), O_RDONLY | O_NONBLOCK);
  if (fd < 0) return from_errno();
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    FileStatus s = from_errno();
    ::close(fd);
    return s;
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return FileStatus{EINVAL};
  }
  if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > max_bytes) {
    ::close(fd);
    return FileStatus{EFBIG};
  }
  out.reserve(static_cast<std::size_t>(st.st_size));
  char buf[4096];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      FileStatus s = from_errno();
      ::close(fd);
      out.clear();
      return s;
    }
    if (n == 0) break;
    // The file may grow between fstat and here; the limit still holds.
    if (out.size() + static_cast<std::size_t>(n) > max_bytes) {
      ::close(fd);
      out.clear();
      return FileStatus{EFBIG};
    }
    out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return {};
}

FileStatus PosixFileLayer::write(const std::string& path, std::string_view bytes) {
  int fd = open_retry(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
  if (fd < 0) return from_errno();
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      FileStatus s = from_errno();
      ::close(fd);
      return s;
    }
    if (n == 0) {
      ::close(fd);
      return FileStatus{EIO};
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return close_fd(fd);
}

FileStatus PosixFileLayer::sync_file(const std::string& path) {
  // fsync flushes the file's dirty pages whichever descriptor wrote them.
  int fd = open_retry(path.c_str(), O_WRONLY | O_NOFOLLOW);
  if (fd < 0) return from_errno();
  FileStatus s = fsync_fd(fd);
  FileStatus c = close_fd(fd);
  return s.ok() ? c : s;
}

FileStatus PosixFileLayer::rename(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str()) == 0 ? FileStatus{} : from_errno();
}

FileStatus PosixFileLayer::sync_dir(const std::string& dir) {
  int fd = open_retry(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return from_errno();
  FileStatus s = fsync_fd(fd);
  ::close(fd);
  // Some file systems cannot flush a folder and say so with EINVAL; their renames are as durable
  // as they get, so that is not a failed save.
  if (s.error == EINVAL) return {};
  return s;
}

bool PosixFileLayer::exists(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0) return true;
  return errno != ENOENT;
}

FileStatus PosixFileLayer::remove(const std::string& path) {
  return ::unlink(path.c_str()) == 0 ? FileStatus{} : from_errno();
}

FileStatus PosixFileLayer::make_dir(const std::string& path) {
  return ::mkdir(path.c_str(), 0700) == 0 ? FileStatus{} : from_errno();
}

FileStatus PosixFileLayer::list(const std::string& dir, std::vector<std::string>& names) {
  names.clear();
  DIR* d = ::opendir(dir.c_str());
  if (!d) return from_errno();
  while (const dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(d);
  return {};
}

FileStatus make_dirs(FileLayer& files, const std::string& dir) {
  // Each level from the top down; one that is already there (EEXIST) is passed over.
  for (std::size_t i = 1; i <= dir.size(); ++i) {
    if (i < dir.size() && dir[i] != '/') continue;
    const std::string level = dir.substr(0, i);
    if (level.empty() || level.back() == '/' || files.exists(level)) continue;
    FileStatus made = files.make_dir(level);
    if (!made.ok() && made.error != EEXIST) return made;
  }
  return {};
}

FileLayer& system_files() {
  static PosixFileLayer files;
  return files;
}

}  // namespace eng
