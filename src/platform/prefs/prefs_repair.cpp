#include "platform/prefs/prefs_repair.h"

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/prefs/file_replace.h"

namespace eng::prefs_repair {

namespace {

using Kind = StoreFile::Kind;

constexpr const char* kCopyTag = ".corrupt-";

std::string copy_base(const std::string& path, const std::string& stamp) { return path + kCopyTag + stamp; }

std::string free_name(FileLayer& files, const std::string& base) {
  return FilePrefs::aside_name(base, [&files](const std::string& name) { return files.exists(name); });
}

// Writes `bytes` whole under a new name beside `path`; false with `error` set when it cannot.
bool keep_copy(FileLayer& files, const Names& names, const std::string& path, const std::string& bytes,
               const std::string& stamp, std::string& copy, std::string& error) {
  const std::string name = free_name(files, copy_base(path, stamp));
  if (name.empty()) {
    error = "every name for a copy of " + path + " is taken";
    return false;
  }
  const Replaced r = replace_file(files, names.dir, name, bytes);
  if (!r.ok() && std::string_view(r.failed_step) != "flushing the folder") {
    error = "cannot keep a copy of " + path + " (" + r.failed_step + " failed: " + r.status.text() + ")";
    return false;
  }
  copy = name;
  return true;
}

// Moves a file that could not be read (too large, not a regular file) aside under a new name.
bool move_aside(FileLayer& files, const std::string& path, const std::string& stamp, std::string& aside,
                std::string& error) {
  const std::string name = free_name(files, copy_base(path, stamp));
  const FileStatus moved = name.empty() ? FileStatus{ENAMETOOLONG} : files.rename(path, name);
  if (!moved.ok()) {
    error = "cannot keep " + path + " aside (" + moved.text() + ")";
    return false;
  }
  aside = name;
  return true;
}

// The copies an earlier start-up kept aside, the main file's first, each kind newest first.
std::vector<std::string> kept_copies(FileLayer& files, const Names& names) {
  std::vector<std::string> entries;
  if (!files.list(names.dir, entries).ok()) return {};
  const std::string base = names.path.substr(names.path.rfind('/') + 1);
  std::vector<std::string> main_copies, prev_copies;
  const std::string main_tag = base + kCopyTag, prev_tag = base + ".prev" + kCopyTag;
  for (const std::string& e : entries) {
    if (e.size() > 4 && e.compare(e.size() - 4, 4, ".tmp") == 0) continue;  // a copy cut short
    if (e.rfind(main_tag, 0) == 0) main_copies.push_back(names.dir + "/" + e);
    else if (e.rfind(prev_tag, 0) == 0) prev_copies.push_back(names.dir + "/" + e);
  }
  std::sort(main_copies.rbegin(), main_copies.rend());
  std::sort(prev_copies.rbegin(), prev_copies.rend());
  main_copies.insert(main_copies.end(), prev_copies.begin(), prev_copies.end());
  return main_copies;
}

}  // namespace

StoreFile look_at(FileLayer& files, const std::string& path) {
  StoreFile f;
  const FileStatus read = files.read(path, f.bytes, FilePrefs::kMaxFileBytes);
  if (read.ok()) {
    f.read = true;
    FilePrefs::Decoded d = FilePrefs::decode(f.bytes);
    if (d.ok) {
      f.kind = Kind::good;
      f.entries = std::move(d.entries);
    } else {
      f.kind = Kind::bad;
      f.reason = std::move(d.reason);
    }
  } else if (read.error == EFBIG) {
    f.kind = Kind::bad;
    f.reason = "larger than " + std::to_string(FilePrefs::kMaxFileBytes) + " bytes";
  } else if (read.error == EINVAL) {
    f.kind = Kind::bad;
    f.reason = "not a regular file";
  } else if (read.error != ENOENT) {
    f.kind = Kind::unreadable;
    f.reason = read.text();
  }
  return f;
}

Recovery recover(FileLayer& files, const Names& names, const StoreFile& main, const StoreFile& prev) {
  Recovery r;
  if (main.kind == Kind::bad)
    r.found = "prefs: " + names.path + " does not load (" + main.reason + ")";
  else if (prev.kind != Kind::missing)
    r.found = "prefs: " + names.path + " is missing";
  if (prev.kind == Kind::good) {
    r.loaded = prev.entries;
    r.found += "; loaded the previous save " + names.previous;
    r.needs_repair = main.kind == Kind::bad;
    return r;
  }
  if (prev.kind == Kind::bad)
    r.found += "; " + names.previous + " does not load either (" + prev.reason + ")";
  else if (prev.kind == Kind::unreadable)
    r.found += "; cannot read " + names.previous + " (" + prev.reason + ")";
  if (main.kind == Kind::bad || prev.kind != Kind::missing) {
    FilePrefs::Salvaged s = FilePrefs::salvage(main.bytes);
    if (s.kept == 0 && !prev.bytes.empty()) s = FilePrefs::salvage(prev.bytes);
    r.loaded = std::move(s.entries);
    r.found += FilePrefs::salvage_note(s);
    r.needs_repair = main.kind == Kind::bad || prev.kind == Kind::bad;
    return r;
  }
  // Neither file, but copies kept aside: a start-up stopped after keeping a damaged file aside
  // and before its records were saved again. They are salvaged as the damaged file would be.
  for (const std::string& copy : kept_copies(files, names)) {
    const StoreFile kept = look_at(files, copy);
    if (!kept.read) continue;
    FilePrefs::Salvaged s;
    if (kept.kind == Kind::good) {
      s.entries = kept.entries;
      s.kept = static_cast<int>(kept.entries.size());
    } else {
      s = FilePrefs::salvage(kept.bytes);
    }
    if (s.kept == 0) continue;
    r.loaded = std::move(s.entries);
    r.found = "prefs: " + names.path + " is missing; salvaged the copy kept aside as " + copy +
              FilePrefs::salvage_note(s);
    r.needs_repair = true;
    return r;
  }
  return r;
}

Repaired repair(FileLayer& files, const Names& names, const FilePrefs::Entries& entries, Progress& progress) {
  Repaired out;
  const StoreFile main = look_at(files, names.path);
  const StoreFile prev = look_at(files, names.previous);
  if (main.kind == Kind::unreadable) {
    out.failure = "cannot read " + names.path + " (" + main.reason + ")";
    return out;
  }
  // 1. Copies of the damaged bytes, before anything is moved or replaced.
  if (main.kind == Kind::bad && main.read && progress.main_copy.empty() &&
      !keep_copy(files, names, names.path, main.bytes, progress.stamp, progress.main_copy, out.failure))
    return out;
  if (prev.kind == Kind::bad && prev.read && progress.prev_copy.empty() &&
      !keep_copy(files, names, names.previous, prev.bytes, progress.stamp, progress.prev_copy, out.failure))
    return out;
  // 2. A damaged file that could not be read holds no record to salvage: it moves aside whole.
  if (main.kind == Kind::bad && !main.read &&
      !move_aside(files, names.path, progress.stamp, progress.main_copy, out.failure))
    return out;
  // 3. The new file, in place of the damaged one; a good second generation stays as it is.
  const Replaced r = replace_file(files, names.dir, names.path, FilePrefs::encode(entries));
  if (!r.ok() && std::string_view(r.failed_step) != "flushing the folder") {
    out.failure = "cannot write " + names.path + " (" + r.failed_step + " failed: " + r.status.text() + ")";
    return out;
  }
  // 4. Only now does a damaged second generation go: its copy is kept, or it moves aside.
  if (prev.kind == Kind::bad) {
    std::string ignored;  // one that cannot move stays where it is, unread and untouched
    if (prev.read)
      files.remove(names.previous);
    else
      move_aside(files, names.previous, progress.stamp, progress.prev_copy, ignored);
    files.sync_dir(names.dir);
  }
  out.ok = true;
  return out;
}

}  // namespace eng::prefs_repair
