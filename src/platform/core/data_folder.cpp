/*
 * Maps names to paths under a root folder and reads, writes or appends files there with C stdio.
 * Each operation that takes a name passes it through resolve() first, so a refused name never
 * reaches the file system. Both readers share open_regular(), which hands them an open stream that
 * they must close. Failures come back as return values, with a message where the caller supplied a
 * string for it.
 */
#include "platform/core/data_folder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

std::optional<std::string> DataFolder::resolve(std::string_view name) const {
  if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
  std::string rel(name);
  while (!rel.empty() && rel.front() == '/') rel.erase(rel.begin());
  if (rel.empty()) return std::nullopt;
  std::size_t start = 0;
  // The bound includes rel.size(), so a trailing slash yields one last empty part. Only a whole
  // part equal to ".." is refused: "a/../b" fails, while "a..b" passes.
  while (start <= rel.size()) {
    std::size_t end = rel.find('/', start);
    if (end == std::string::npos) end = rel.size();
    std::string_view part(rel.data() + start, end - start);
    if (part == "..") return std::nullopt;
    start = end + 1;
  }
  return root_ + "/" + rel;
}

namespace {

// The regular file `name` opened for reading, or null with `error` set. Opened without waiting
// (a named pipe would block the open until a writer comes) and kept only when it is a regular
// file.
std::FILE* open_regular(const DataFolder& folder, std::string_view name, std::string& path, std::string* error) {
  auto resolved = folder.resolve(name);
  if (!resolved) {
    if (error) *error = "not a file name inside the data folder: " + std::string(name);
    return nullptr;
  }
  path = *resolved;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = "cannot read " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  struct stat st {};
  // Checking the open descriptor rather than the path means the file tested is the very one that
  // will be read.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    if (error) *error = "cannot read " + path + ": not a regular file";
    return nullptr;
  }
  // On success the stream owns the descriptor, and fclose() releases both; on failure the
  // descriptor must still be closed here.
  std::FILE* f = ::fdopen(fd, "rb");
  if (!f) {
    ::close(fd);
    if (error) *error = "cannot read " + path + ": " + std::strerror(errno);
  }
  return f;
}

}  // namespace

bool DataFolder::read_lines(std::string_view name, std::size_t max_line_bytes,
                            const std::function<bool(std::size_t, std::string_view)>& f, std::string* error) const {
  std::string path;
  std::FILE* file = open_regular(*this, name, path, error);
  if (!file) return false;
  std::string line;
  std::size_t line_no = 1;
  char buf[65536];
  std::size_t n;
  bool ok = true, going = true;
  while (going && (n = std::fread(buf, 1, sizeof buf, file)) > 0) {
    std::string_view chunk(buf, n);
    while (going && !chunk.empty()) {
      const std::size_t nl = chunk.find('\n');
      const std::string_view piece = chunk.substr(0, nl);
      // Tested before appending, so `line` never outgrows the limit. With a limit of 5, "abc" held
      // from one chunk and "def" starting the next make 6 and stop the read.
      if (line.size() + piece.size() > max_line_bytes) {
        if (error) *error = path + ":" + std::to_string(line_no) + ": longer than " + std::to_string(max_line_bytes) + " bytes";
        ok = going = false;
        break;
      }
      line.append(piece);
      // No line end in this chunk: the piece stays in `line` and the next chunk continues it.
      if (nl == std::string_view::npos) break;
      going = f(line_no++, line);
      line.clear();
      chunk.remove_prefix(nl + 1);
    }
  }
  if (ok && std::ferror(file)) {
    if (error) *error = "cannot read " + path;
    ok = false;
  }
  std::fclose(file);
  // A last line without '\n' is still delivered; a file ending in '\n' gives no extra empty line.
  if (ok && going && !line.empty()) f(line_no, line);
  return ok;
}

std::optional<std::string> DataFolder::read_text(std::string_view name, std::string* error) const {
  std::string path;
  std::FILE* f = open_regular(*this, name, path, error);
  if (!f) return std::nullopt;
  std::string out;
  char buf[8192];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  bool bad = std::ferror(f) != 0;
  std::fclose(f);
  if (bad) {
    if (error) *error = "cannot read " + path;
    return std::nullopt;
  }
  return out;
}

// Starts at 1 to skip a leading slash. Results of mkdir are ignored because existing folders fail
// too; a folder really missing makes the following fopen fail.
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
  // fclose() stands first so that it runs even after a short write; it also flushes buffered
  // bytes, so its failure counts.
  ok = std::fclose(f) == 0 && ok;
  if (!ok && error) *error = "cannot write " + *path;
  return ok;
}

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
  // Keeps the prefix's final slash: with root "/data", "/data/levels/3" is cut at 5 and gives
  // "/levels/3".
  return std::string(path.substr(prefix.size() - 1));
}

bool DataFolder::exists(std::string_view name) const {
  auto path = resolve(name);
  struct stat st {};
  // True for folders as well as files.
  return path && ::stat(path->c_str(), &st) == 0;
}

}  // namespace eng
