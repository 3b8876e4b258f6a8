/*
 * Reads, writes and appends files by names relative to one root folder. Each method that takes a
 * name sends it through resolve() first and gives up when that refuses it. Failures come back as
 * return values, with a message where the caller passes a place for one.
 */
#include "platform/core/data_folder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

// Leading slashes are dropped, so "/a/b" and "a/b" name the same file. A part that is exactly ".."
// is refused wherever it stands, while "a..b" passes.
std::optional<std::string> DataFolder::resolve(std::string_view name) const {
  // The system calls take C strings and would cut the name off at a NUL.
  if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
  std::string rel(name);
  while (!rel.empty() && rel.front() == '/') rel.erase(rel.begin());
  if (rel.empty()) return std::nullopt;
  std::size_t start = 0;
  while (start <= rel.size()) {
    std::size_t end = rel.find('/', start);
    if (end == std::string::npos) end = rel.size();
    std::string_view part(rel.data() + start, end - start);
    if (part == "..") return std::nullopt;
    start = end + 1;
  }
  return root_ + "/" + rel;
}

std::optional<std::string> DataFolder::read_text(std::string_view name, std::string* error) const {
  auto path = resolve(name);
  if (!path) {
    if (error) *error = "not a file name inside the data folder: " + std::string(name);
    return std::nullopt;
  }
  // Opened without waiting (a named pipe would block the open until a writer comes) and read
  // only when it is a regular file.
  const int fd = ::open(path->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = "cannot read " + *path + ": " + std::strerror(errno);
    return std::nullopt;
  }
  struct stat st {};
  // Asks about the open descriptor, not the path, so the file tested is the one that is read.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    if (error) *error = "cannot read " + *path + ": not a regular file";
    return std::nullopt;
  }
  // From here the stream owns the descriptor and fclose() closes both; if fdopen() fails, it must
  // be closed by hand.
  std::FILE* f = ::fdopen(fd, "rb");
  if (!f) {
    ::close(fd);
    if (error) *error = "cannot read " + *path + ": " + std::strerror(errno);
    return std::nullopt;
  }
  std::string out;
  char buf[8192];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  // fread() returns 0 at the end and on an error alike; only ferror() tells them apart.
  bool bad = std::ferror(f) != 0;
  std::fclose(f);
  if (bad) {
    if (error) *error = "cannot read " + *path;
    return std::nullopt;
  }
  return out;
}

// For "data/a/b.txt" this makes "data", then "data/a". Results are ignored, since a folder that
// exists also fails; a real problem shows when the file is opened.
static void make_parents(const std::string& path) {
  for (std::size_t i = 1; i < path.size(); ++i)
    if (path[i] == '/') ::mkdir(path.substr(0, i).c_str(), 0755);
}

bool DataFolder::write_text(std::string_view name, std::string_view text, std::string* error) const {
  auto path = resolve(name);
  if (!path) {
    if (error) *error = "not a file name inside the data folder: " + std::string(name);
    return false;
  }
  make_parents(*path);
  std::FILE* f = std::fopen(path->c_str(), "wb");
  if (!f) {
    if (error) *error = "cannot write " + *path + ": " + std::strerror(errno);
    return false;
  }
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  // fclose() stands first so that it runs even after a short write. It also flushes, so a full
  // disk may show only here.
  ok = std::fclose(f) == 0 && ok;
  if (!ok && error) *error = "cannot write " + *path;
  return ok;
}

// Unlike write_text(), this makes no folders: a missing one gives not_opened.
DataFolder::Appended DataFolder::append_text(std::string_view name, std::string_view text) const {
  auto path = resolve(name);
  if (!path) return Appended::unsafe_name;
  std::FILE* f = std::fopen(path->c_str(), "ab");
  if (!f) return Appended::not_opened;
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  ok = std::fclose(f) == 0 && ok;
  return ok ? Appended::ok : Appended::not_written;
}

std::string DataFolder::name_of(std::string_view path) const {
  const std::string prefix = root_ + "/";
  if (path.size() <= prefix.size() || path.substr(0, prefix.size()) != prefix) return {};
  // Keeps the slash: with root "data", "data/a.txt" becomes "/a.txt", which resolve() accepts
  // again.
  return std::string(path.substr(prefix.size() - 1));
}

bool DataFolder::exists(std::string_view name) const {
  auto path = resolve(name);
  struct stat st {};
  // True for folders too, which read_text() would refuse.
  return path && ::stat(path->c_str(), &st) == 0;
}

}  // namespace eng
