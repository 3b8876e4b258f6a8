/*
 * Turns preference values into checksummed bytes and back, and decides at start-up which values a
 * store begins with. Opening clears a leftover temporary file, then inspects the main file. A good
 * one is loaded, an unreadable one leads to a store in memory, and otherwise the previous
 * generation is consulted and a repair may follow. A repair that cannot finish stays with the
 * store, and saving must complete it before ordinary replacement resumes. Decoding accepts a file
 * whole or not at all, while salvaging walks the same record grammar and keeps what parses.
 */
#include "platform/prefs/file_prefs.h"

#include "platform/prefs/file_replace.h"
#include "platform/prefs/prefs_repair.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <ctime>

namespace eng {

namespace {

// encode() writes these tags and decode() compares them byte for byte, so changing one makes files
// already on disk fail to load.
constexpr std::string_view kMagic = "WORDGAME-PREFS\n";
constexpr std::string_view kVersionTag = "version ";
constexpr std::string_view kCountTag = "count ";
constexpr std::string_view kChecksumTag = "crc32 ";
// "crc32 " + 8 hex digits + "\n".
constexpr std::size_t kTrailerBytes = 6 + 8 + 1;
// Bounds the search in aside_name(): the plain name, then the suffixes -1 to -999.
constexpr int kMaxAsideCopies = 1000;

// Each entry is the CRC of one byte value, worked out bit by bit with the reflected polynomial, so
// checksum() needs one lookup per byte. It is evaluated at compile time.
constexpr std::array<uint32_t, 256> make_crc_table() {
  std::array<uint32_t, 256> t{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[i] = c;
  }
  return t;
}
constexpr std::array<uint32_t, 256> kCrcTable = make_crc_table();

// Fills from the last digit backwards and keeps leading zeros, because the trailer has a fixed
// width: 0x1F gives "0000001f".
std::string hex8(uint32_t v) {
  static const char digits[] = "0123456789abcdef";
  std::string s(8, '0');
  for (int i = 7; i >= 0; --i) {
    s[static_cast<std::size_t>(i)] = digits[v & 0xFu];
    v >>= 4;
  }
  return s;
}

// Reads the strict grammar of the file; every method leaves the position unspecified on failure,
// where the whole decode gives up anyway.
class Cursor {
 public:
  // Needs start <= end <= s.size(). Each method keeps i_ <= end_, so the unsigned difference end_
  // - i_ cannot wrap. `end` may lie before the end of `s`, which is how decode() keeps the trailer
  // out of the records.
  Cursor(std::string_view s, std::size_t start, std::size_t end) : s_(s), end_(end), i_(start) {}
  bool literal(std::string_view lit) {
    if (end_ - i_ < lit.size() || s_.substr(i_, lit.size()) != lit) return false;
    i_ += lit.size();
    return true;
  }
  bool byte(char c) {
    if (i_ >= end_ || s_[i_] != c) return false;
    ++i_;
    return true;
  }
  /// 1 to 10 decimal digits, at most `max`.
  bool number(uint64_t max, uint64_t& out) {
    uint64_t v = 0;
    std::size_t n = 0;
    while (i_ < end_ && s_[i_] >= '0' && s_[i_] <= '9') {
      // Ten digits reach at most 9999999999, far inside 64 bits, so v cannot overflow before it is
      // compared with max. Leading zeros count as digits.
      if (++n > 10) return false;
      v = v * 10 + static_cast<uint64_t>(s_[i_] - '0');
      ++i_;
    }
    if (n == 0 || v > max) return false;
    out = v;
    return true;
  }
  bool int32(int32_t& out) {
    bool negative = byte('-');
    uint64_t v = 0;
    // The negative side reaches one further, to -2147483648. That magnitude does not fit an
    // int32_t, so the sign is applied in 64 bits before narrowing.
    if (!number(negative ? 2147483648ull : 2147483647ull, v)) return false;
    out = negative ? static_cast<int32_t>(-static_cast<int64_t>(v)) : static_cast<int32_t>(v);
    return true;
  }
  // Takes n bytes whatever they are, which lets keys hold spaces and newlines. The result is a
  // view into the input, so callers copy it to keep it.
  bool take(std::size_t n, std::string_view& out) {
    if (end_ - i_ < n) return false;
    out = s_.substr(i_, n);
    i_ += n;
    return true;
  }
  std::size_t pos() const { return i_; }
  std::size_t remaining() const { return end_ - i_; }

 private:
  std::string_view s_;
  std::size_t end_;
  std::size_t i_;
};

// Accepts lower-case digits only, matching what hex8() writes.
bool parse_hex8(std::string_view s, uint32_t& out) {
  if (s.size() != 8) return false;
  uint32_t v = 0;
  for (char c : s) {
    uint32_t d;
    if (c >= '0' && c <= '9')
      d = static_cast<uint32_t>(c - '0');
    else if (c >= 'a' && c <= 'f')
      d = static_cast<uint32_t>(c - 'a' + 10);
    else
      return false;
    v = (v << 4) | d;
  }
  out = v;
  return true;
}

using Decoded = FilePrefs::Decoded;

// Starts from a fresh Decoded, so a failure half-way through the records hands back no entries.
Decoded fail(std::string reason) {
  Decoded d;
  d.reason = std::move(reason);
  return d;
}

}  // namespace

// Checks run from the outside in: header, version, trailer, checksum, then records. The version
// comes before the trailer so that a file of another version is reported as such, not as truncated
// or damaged.
FilePrefs::Decoded FilePrefs::decode(std::string_view bytes) {
  if (bytes.empty()) return fail("empty file");
  Cursor head(bytes, 0, bytes.size());
  if (!head.literal(kMagic)) return fail("not a preference file");
  uint64_t version = 0;
  if (!head.literal(kVersionTag) || !head.number(999999999, version) || !head.byte('\n'))
    return fail("damaged header");
  if (version != static_cast<uint64_t>(FilePrefs::kVersion))
    return fail("unsupported version " + std::to_string(version));

  if (bytes.size() - head.pos() < kTrailerBytes) return fail("truncated");
  const std::size_t body_end = bytes.size() - kTrailerBytes;
  std::string_view trailer = bytes.substr(body_end);
  uint32_t stated = 0;
  if (trailer.substr(0, kChecksumTag.size()) != kChecksumTag || trailer.back() != '\n' ||
      !parse_hex8(trailer.substr(kChecksumTag.size(), 8), stated))
    return fail("truncated");
  if (FilePrefs::checksum(bytes.substr(0, body_end)) != stated) return fail("checksum mismatch");

  // The second cursor stops at body_end, so no record can reach into the checksum line.
  Cursor c(bytes, head.pos(), body_end);
  uint64_t count = 0;
  // A count above the number of bytes left cannot be true, so the remaining size serves as its
  // limit.
  if (!c.literal(kCountTag) || !c.number(c.remaining(), count) || !c.byte('\n'))
    return fail("damaged record count");
  Decoded d;
  for (uint64_t n = 0; n < count; ++n) {
    uint64_t length = 0;
    std::string_view key;
    int32_t value = 0;
    // The length must be read first, as it alone says where the key ends. The key "a\nb" with
    // value 5 is stored as "3 a\nb 5\n", its newline being part of the key.
    if (!c.number(c.remaining(), length) || !c.byte(' ') ||
        !c.take(static_cast<std::size_t>(length), key) || !c.byte(' ') || !c.int32(value) ||
        !c.byte('\n'))
      return fail("damaged record " + std::to_string(n + 1));
    // A std::map holds no key twice, so encode() cannot produce a repeat. Here one rejects the
    // whole file, whereas salvage() keeps the first.
    if (!d.entries.emplace(std::string(key), value).second)
      return fail("repeated key in record " + std::to_string(n + 1));
  }
  if (c.remaining() != 0) return fail("bytes after the last record");
  d.ok = true;
  return d;
}

namespace {

// A folder that already ends in a slash gets no second one: "/" and "x" give "/x".
std::string join(const std::string& dir, const std::string& name) {
  if (!dir.empty() && dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

}  // namespace

FilePrefs::Salvaged FilePrefs::salvage(std::string_view bytes) {
  Salvaged out;
  std::size_t i = 0;
  const std::size_t end = bytes.size();
  // The header lines, where they are still there, are no records.
  for (std::string_view tag : {kMagic, std::string_view("version "), std::string_view("count ")}) {
    // A missing tag leaves i where it is. If the first line is damaged, the version and count
    // lines are not skipped either, and all three count as dropped in the loop below.
    if (bytes.substr(i, tag.size()) != tag) continue;
    std::size_t nl = bytes.find('\n', i);
    i = nl == std::string_view::npos ? end : nl + 1;
  }
  while (i < end) {
    if (bytes.substr(i, kChecksumTag.size()) == kChecksumTag) {
      std::size_t nl = bytes.find('\n', i);
      i = nl == std::string_view::npos ? end : nl + 1;
      continue;
    }
    // The final newline is required here too. Without it, a file cut inside "5 hello 123" could
    // yield the value 12 as if it were complete.
    Cursor c(bytes, i, end);
    uint64_t length = 0;
    std::string_view key;
    int32_t value = 0;
    if (c.number(c.remaining(), length) && c.byte(' ') && c.take(static_cast<std::size_t>(length), key) &&
        c.byte(' ') && c.int32(value) && c.byte('\n')) {
      if (out.entries.emplace(std::string(key), value).second)
        ++out.kept;
      else
        ++out.dropped;
      i = c.pos();
      continue;
    }
    ++out.dropped;
    // Resuming at the next newline may land inside a key that contains one, so a single damaged
    // record can count twice: "3 a\nb x\n" drops "3 a" and then "b x".
    std::size_t nl = bytes.find('\n', i);
    i = nl == std::string_view::npos ? end : nl + 1;
  }
  return out;
}

std::string FilePrefs::salvage_note(const Salvaged& s) {
  if (s.kept == 0) return " and started with empty preferences";
  return "; kept " + std::to_string(s.kept) + " records that still parse and dropped " + std::to_string(s.dropped);
}

FilePrefs::Opened FilePrefs::memory_only(const Entries& entries) {
  auto m = std::make_unique<UnsavedPrefs>();
  for (const auto& [k, v] : entries) m->set(k, v);
  Opened r;
  r.store = std::move(m);
  r.in_memory = true;
  return r;
}

// An empty result means no free name was found, so callers must test for it before using it as a
// path.
std::string FilePrefs::aside_name(const std::string& base, const std::function<bool(const std::string&)>& taken) {
  for (int n = 0; n < kMaxAsideCopies; ++n) {
    std::string candidate = n == 0 ? base : base + "-" + std::to_string(n);
    if (!taken(candidate)) return candidate;
  }
  return {};
}

// The register starts with all bits set and is inverted at the end, so empty input gives 0.
uint32_t FilePrefs::checksum(std::string_view bytes) {
  uint32_t c = 0xFFFFFFFFu;
  for (char ch : bytes) c = kCrcTable[(c ^ static_cast<uint8_t>(ch)) & 0xFFu] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::string FilePrefs::encode(const Entries& entries) {
  std::string out;
  std::size_t size = 64;
  // Besides the key, a record needs at most 24 bytes for a length of up to ten digits: 10 for the
  // length, 11 for "-2147483648", two spaces and a newline.
  for (const auto& [k, v] : entries) size += k.size() + 24;
  out.reserve(size);
  out.append(kMagic);
  out.append(kVersionTag);
  out.append(std::to_string(kVersion));
  out.push_back('\n');
  out.append(kCountTag);
  out.append(std::to_string(entries.size()));
  out.push_back('\n');
  for (const auto& [k, v] : entries) {
    out.append(std::to_string(k.size()));
    out.push_back(' ');
    out.append(k);
    out.push_back(' ');
    out.append(std::to_string(v));
    out.push_back('\n');
  }
  // Must be computed before the tag is appended, since decode() checks only the bytes ahead of the
  // trailer.
  uint32_t crc = checksum(out);
  out.append(kChecksumTag);
  out.append(hex8(crc));
  out.push_back('\n');
  return out;
}

std::string FilePrefs::utc_stamp(int64_t seconds) {
  // Days to civil date (H. Hinnant's algorithm), valid for any day count.
  int64_t days = seconds / 86400;
  // Division rounds towards zero, so times before 1970 need a borrowed day: -1 becomes day -1 with
  // 86399 seconds, giving "19691231T235959Z".
  int64_t rem = seconds % 86400;
  if (rem < 0) {
    rem += 86400;
    --days;
  }
  // Moves day 0 to 1 March of year 0, so that a leap day falls at the end of its year. For seconds
  // = 0: days 719468, era 4, doe 135080, yoe 369, doy 306, mp 10, hence day 1, month 1, year 369 +
  // 1600 + 1 = 1970.
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t doe = days - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t day = doy - (153 * mp + 2) / 5 + 1;
  const int64_t month = mp < 10 ? mp + 3 : mp - 9;
  const int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  char buf[128];
  std::snprintf(buf, sizeof buf, "%04lld%02lld%02lldT%02lld%02lld%02lldZ", static_cast<long long>(year),
                static_cast<long long>(month), static_cast<long long>(day),
                static_cast<long long>(rem / 3600), static_cast<long long>(rem / 60 % 60),
                static_cast<long long>(rem % 60));
  return buf;
}

int64_t FilePrefs::wall_clock() { return static_cast<int64_t>(std::time(nullptr)); }

// The base class gets `path` before it is moved from. previous_path_ is built from path_, so it
// must stay declared after it.
FilePrefs::FilePrefs(std::string folder, std::string path, Log& log, FileLayer& files)
    : SavedPrefs(log, path), folder_(std::move(folder)), path_(std::move(path)), previous_path_(previous_name(path_)), files_(files) {}


// Defined here because the header only forward-declares Progress, and unique_ptr needs the
// complete type to delete it.
FilePrefs::~FilePrefs() = default;

FilePrefs::Opened FilePrefs::open(const std::string& folder, const std::string& file_name, Log& log,
                                  FileLayer& files, Clock clock) {
  using prefs_repair::StoreFile;
  const std::string dir = folder.empty() ? std::string(".") : folder;
  const prefs_repair::Names names{dir, join(dir, file_name), previous_name(join(dir, file_name))};
  const std::string temp = temp_name(names.path);
  Opened result;

  FileStatus made = make_dirs(files, dir);
  if (!made.ok()) {
    log.line("prefs: cannot create the data folder " + dir + " (" + made.text() + "); " + kMemoryOnly);
    return memory_only({});
  }
  // A save that stopped half-way leaves only its temporary file; the real one is intact.
  files.remove(temp);

  StoreFile main = prefs_repair::look_at(files, names.path);
  if (main.kind == StoreFile::Kind::unreadable) {
    log.line("prefs: cannot read " + names.path + " (" + main.reason + "); it is left untouched and " + kMemoryOnly);
    return memory_only({});
  }
  std::unique_ptr<FilePrefs> store(new FilePrefs(dir, names.path, log, files));
  bool repaired = false;  // a repair wrote the file: the folder takes writes
  if (main.kind == StoreFile::Kind::good) {
    store->values_ = std::move(main.entries);
  } else {
    const StoreFile prev = prefs_repair::look_at(files, names.previous);
    prefs_repair::Recovery r = prefs_repair::recover(files, names, main, prev);
    store->values_ = std::move(r.loaded);
    std::string line = std::move(r.found);
    if (r.needs_repair) {
      auto progress = std::make_unique<prefs_repair::Progress>();
      // An empty clock gives the stamp of second 0, "19700101T000000Z".
      progress->stamp = utc_stamp(clock ? clock() : 0);
      const prefs_repair::Repaired done = prefs_repair::repair(files, names, store->values_, *progress);
      if (!progress->main_copy.empty()) line += "; kept it as " + progress->main_copy;
      if (!progress->prev_copy.empty()) line += "; kept " + names.previous + " as " + progress->prev_copy;
      // Must be read before `progress` is moved into the store below.
      result.kept_aside = progress->main_copy;
      repaired = done.ok;
      if (!done.ok) {
        // Nothing is lost: the damaged files stay as they were and the next save repairs.
        line += "; " + done.failure + ", so the damaged files stay as they are until a save can replace them";
        store->repair_ = std::move(progress);
        store->failing_ = true;
      }
    }
    if (!line.empty()) log.line(line);
  }

  // A finished repair has already shown that the folder takes writes, and a pending one has
  // already reported its failure. Otherwise an empty temporary file is created and removed to find
  // out now, not at the first save.
  if (!repaired && !store->repair_) {
    FileStatus probe = files.write(temp, {});
    if (probe.ok()) probe = files.remove(temp);
    if (!probe.ok()) {
      // With EEXIST the name belongs to something this probe did not create; after other errors a
      // partly made file may remain.
      if (probe.error != EEXIST) files.remove(temp);
      log.line("prefs: the data folder " + dir + " is not writable (" + probe.text() + "); " + kRetried);
      store->failing_ = true;
    }
  }
  result.store = std::move(store);
  return result;
}

// Leaves the temporary file alone, unlike open(): it may belong to a save the other game is making
// at this moment.
FilePrefs::Opened FilePrefs::load_only(const std::string& folder, const std::string& file_name, FileLayer& files) {
  using prefs_repair::StoreFile;
  const std::string dir = folder.empty() ? std::string(".") : folder;
  const prefs_repair::Names names{dir, join(dir, file_name), previous_name(join(dir, file_name))};
  StoreFile main = prefs_repair::look_at(files, names.path);
  if (main.kind == StoreFile::Kind::good) return memory_only(main.entries);
  if (main.kind == StoreFile::Kind::unreadable) return memory_only({});
  return memory_only(prefs_repair::recover(files, names, main, prefs_repair::look_at(files, names.previous)).loaded);
}

bool FilePrefs::save() {
  if (repair_) {
    const prefs_repair::Names names{folder_, path_, previous_path_};
    // Ordinary replacement would rename the damaged main file over the previous generation, so the
    // repair has to succeed first. It receives the current values_, including changes made since
    // start-up, and the same Progress as before.
    const prefs_repair::Repaired done = prefs_repair::repair(files_, names, values_, *repair_);
    if (!done.ok) return save_failed(done.failure);
    log_.line("prefs: repaired " + path_ + (repair_->main_copy.empty() ? "" : "; kept the damaged file as " + repair_->main_copy));
    repair_.reset();
    return save_succeeded();
  }
  const Replaced r = replace_file(files_, folder_, path_, encode(values_), previous_path_);
  if (r.ok()) return save_succeeded();
  // Compared by text with the step name set in replace_file(), so the two strings must change
  // together. Only at this step is the new file already in place, yet the save still counts as
  // failed.
  if (std::string_view(r.failed_step) == "flushing the folder")
    return save_failed("saved " + path_ + " but cannot flush its folder (" + r.status.text() +
                  "); the save may not survive a power loss");
  return save_failed("cannot save " + path_ + " (" + r.failed_step + " failed: " + r.status.text() + ")");
}

}  // namespace eng
