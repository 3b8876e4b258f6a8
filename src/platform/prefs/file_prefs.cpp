/*
 * Keeps named 32-bit integers in one checksummed text file and recovers what it can when that file
 * is damaged. Opening creates the folder, removes a leftover temporary file, loads the main file
 * or else the previous save or salvaged records, and then tests whether the folder can be written.
 * When the main file cannot be read or moved aside, or the folder cannot be used, the values live
 * in memory only, so the file on disk is not replaced. Saving encodes all values and hands the
 * bytes to replace_file.
 */
#include "platform/prefs/file_prefs.h"

#include "platform/prefs/file_replace.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <ctime>

namespace eng {

namespace {

constexpr std::string_view kMagic = "WORDGAME-PREFS\n";
constexpr std::string_view kVersionTag = "version ";
constexpr std::string_view kCountTag = "count ";
constexpr std::string_view kChecksumTag = "crc32 ";
// "crc32 " + 8 hex digits + "\n".
constexpr std::size_t kTrailerBytes = 6 + 8 + 1;
constexpr int kMaxAsideCopies = 1000;

// Holds, for each byte value, the CRC remainder after eight shifts with the lowest bit first, so
// checksum can take a whole byte per step.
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

std::string hex8(uint32_t v) {
  static const char digits[] = "0123456789abcdef";
  std::string s(8, '0');
  // Fills from the last digit backwards and keeps leading zeros: 0x1a2b becomes 00001a2b. The
  // trailer relies on this fixed width.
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
  // Parsing stops at end, not at the end of s, which lets decode keep the cursor out of the
  // trailer. start must not exceed end, or the subtractions below would wrap.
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
      // Ten digits stay far below the limit of uint64_t, so v cannot overflow before it is
      // compared with max.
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
    // The magnitude 2147483648 is accepted only after a minus sign. The negation is done in 64
    // bits because that magnitude does not fit an int32_t.
    if (!number(negative ? 2147483648ull : 2147483647ull, v)) return false;
    out = negative ? static_cast<int32_t>(-static_cast<int64_t>(v)) : static_cast<int32_t>(v);
    return true;
  }
  bool take(std::size_t n, std::string_view& out) {
    // Compares n with the bytes left instead of adding it to i_, so a huge stated length cannot
    // wrap the test.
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

Decoded fail(std::string reason) {
  Decoded d;
  d.reason = std::move(reason);
  return d;
}

}  // namespace

// All or nothing: entries come back only when the header, the checksum, each record and the end
// position fit. The checksum is compared before the records are parsed, and it covers the header
// lines too.
FilePrefs::Decoded FilePrefs::decode(std::string_view bytes) {
  if (bytes.empty()) return fail("empty file");
  Cursor head(bytes, 0, bytes.size());
  if (!head.literal(kMagic)) return fail("not a preference file");
  uint64_t version = 0;
  if (!head.literal(kVersionTag) || !head.number(999999999, version) || !head.byte('\n'))
    return fail("damaged header");
  if (version != static_cast<uint64_t>(FilePrefs::kVersion))
    return fail("unsupported version " + std::to_string(version));

  // head.pos() is at most the size, so the subtraction cannot wrap. Passing this test also means
  // that body_end does not lie before the end of the version line.
  if (bytes.size() - head.pos() < kTrailerBytes) return fail("truncated");
  const std::size_t body_end = bytes.size() - kTrailerBytes;
  std::string_view trailer = bytes.substr(body_end);
  uint32_t stated = 0;
  if (trailer.substr(0, kChecksumTag.size()) != kChecksumTag || trailer.back() != '\n' ||
      !parse_hex8(trailer.substr(kChecksumTag.size(), 8), stated))
    return fail("truncated");
  if (FilePrefs::checksum(bytes.substr(0, body_end)) != stated) return fail("checksum mismatch");

  Cursor c(bytes, head.pos(), body_end);
  uint64_t count = 0;
  // A record takes at least five bytes, so a count above the number of bytes left cannot be true.
  if (!c.literal(kCountTag) || !c.number(c.remaining(), count) || !c.byte('\n'))
    return fail("damaged record count");
  Decoded d;
  for (uint64_t n = 0; n < count; ++n) {
    uint64_t length = 0;
    std::string_view key;
    int32_t value = 0;
    // The key is taken by its length in bytes and may itself hold spaces or newlines: "5 a b c 7"
    // is the key "a b c" with the value 7.
    if (!c.number(c.remaining(), length) || !c.byte(' ') ||
        !c.take(static_cast<std::size_t>(length), key) || !c.byte(' ') || !c.int32(value) ||
        !c.byte('\n'))
      return fail("damaged record " + std::to_string(n + 1));
    if (!d.entries.emplace(std::string(key), value).second)
      return fail("repeated key in record " + std::to_string(n + 1));
  }
  if (c.remaining() != 0) return fail("bytes after the last record");
  d.ok = true;
  return d;
}

namespace {

// A folder that ends in '/' gets no second one. An empty folder would give a path at the root of
// the file system, which open avoids by passing ".".
std::string join(const std::string& dir, const std::string& name) {
  if (!dir.empty() && dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

}  // namespace

// Ignores the checksum and judges each record by its grammar alone, so a changed digit that still
// parses is kept with its changed value. The scan moves forward with each pass, by a record or by
// a line, and so ends on any input.
FilePrefs::Salvaged FilePrefs::salvage(std::string_view bytes) {
  Salvaged out;
  std::size_t i = 0;
  const std::size_t end = bytes.size();
  // The header lines, where they are still there, are no records.
  for (std::string_view tag : {kMagic, std::string_view("version "), std::string_view("count ")}) {
    // A damaged first line blocks the matches after it; the version and count lines then fail as
    // records and add to the dropped total.
    if (bytes.substr(i, tag.size()) != tag) continue;
    std::size_t nl = bytes.find('\n', i);
    i = nl == std::string_view::npos ? end : nl + 1;
  }
  while (i < end) {
    // The checksum line is skipped without being counted as a dropped record.
    if (bytes.substr(i, kChecksumTag.size()) == kChecksumTag) {
      std::size_t nl = bytes.find('\n', i);
      i = nl == std::string_view::npos ? end : nl + 1;
      continue;
    }
    Cursor c(bytes, i, end);
    uint64_t length = 0;
    std::string_view key;
    int32_t value = 0;
    if (c.number(c.remaining(), length) && c.byte(' ') && c.take(static_cast<std::size_t>(length), key) &&
        c.byte(' ') && c.int32(value) && c.byte('\n')) {
      // For a repeated key the first value stands and the later one counts as dropped.
      if (out.entries.emplace(std::string(key), value).second)
        ++out.kept;
      else
        ++out.dropped;
      i = c.pos();
      continue;
    }
    ++out.dropped;
    // The search for the next line starts at the failed record, not where the cursor stopped. A
    // length damaged from 5 to 50 thus costs its own line and not the records it would have
    // swallowed.
    std::size_t nl = bytes.find('\n', i);
    i = nl == std::string_view::npos ? end : nl + 1;
  }
  return out;
}

// The text continues the log line that recover has begun, hence its leading " and" or semicolon.
std::string FilePrefs::salvage_note(const Salvaged& s) {
  if (s.kept == 0) return " and started with empty preferences";
  return "; kept " + std::to_string(s.kept) + " records that still parse and dropped " + std::to_string(s.dropped);
}

// open logs the reason before each call; here only in_memory tells the receiver that the values
// will not be stored.
FilePrefs::Opened FilePrefs::memory_only(const Entries& entries) {
  auto m = std::make_unique<UnsavedPrefs>();
  for (const auto& [k, v] : entries) m->set(k, v);
  Opened r;
  r.store = std::move(m);
  r.in_memory = true;
  return r;
}

// Tries base, then base-1 up to base-999. An empty result means that all 1000 names are taken, so
// callers must test for it before renaming.
std::string FilePrefs::aside_name(const std::string& base, const std::function<bool(const std::string&)>& taken) {
  for (int n = 0; n < kMaxAsideCopies; ++n) {
    std::string candidate = n == 0 ? base : base + "-" + std::to_string(n);
    if (!taken(candidate)) return candidate;
  }
  return {};
}

uint32_t FilePrefs::checksum(std::string_view bytes) {
  uint32_t c = 0xFFFFFFFFu;
  for (char ch : bytes) c = kCrcTable[(c ^ static_cast<uint8_t>(ch)) & 0xFFu] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::string FilePrefs::encode(const Entries& entries) {
  std::string out;
  // 24 bytes hold a 10-digit length, two spaces, an 11-character value such as -2147483648 and the
  // newline. This is only a reservation; a longer text would still be written whole.
  std::size_t size = 64;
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
  // Taken before the checksum line is added, so it covers exactly the bytes that decode checks.
  uint32_t crc = checksum(out);
  out.append(kChecksumTag);
  out.append(hex8(crc));
  out.push_back('\n');
  return out;
}

std::string FilePrefs::utc_stamp(int64_t seconds) {
  // Days to civil date (H. Hinnant's algorithm), valid for any day count.
  int64_t days = seconds / 86400;
  int64_t rem = seconds % 86400;
  // Division rounds towards zero, so a time before 1970 must move to the day before: -1 second
  // becomes day -1 and second 86399.
  if (rem < 0) {
    rem += 86400;
    --days;
  }
  // Moves day 0 to 1 March of year 0. The leap day then ends each counted year, and every 400-year
  // era has 146097 days.
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t doe = days - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // mp counts months from March. For second 0, doy is 306, which gives mp 10, day 1 and month 1;
  // January and February belong to the next calendar year, so 1969 becomes 1970.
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

// previous_path_ is computed from the member path_, as the parameter has been moved from by then.
// Members are initialised in the order of their declaration, so path_ must be declared first.
FilePrefs::FilePrefs(std::string folder, std::string path, Log& log, FileLayer& files)
    : folder_(std::move(folder)), path_(std::move(path)), previous_path_(previous_name(path_)), log_(log), files_(files) {}

namespace {

// One file of the store as the loader found it.
struct Found {
  // missing and bad let open fall back on the previous save. unreadable means the content is
  // unknown and may be intact, so a main file in that state is neither moved nor replaced.
  enum class Kind { missing, good, bad, unreadable } kind = Kind::missing;
  std::string bytes;
  std::string reason;  // why it is bad, or why it cannot be read
  FilePrefs::Entries entries;
};

Found look_at(FileLayer& files, const std::string& path) {
  Found f;
  FileStatus read = files.read(path, f.bytes, FilePrefs::kMaxFileBytes);
  if (read.ok()) {
    FilePrefs::Decoded d = FilePrefs::decode(f.bytes);
    if (d.ok) {
      f.kind = Found::Kind::good;
      f.entries = std::move(d.entries);
    } else {
      f.kind = Found::Kind::bad;
      f.reason = std::move(d.reason);
    }
  } else if (read.error == EFBIG) {
    // Here, and for a file that is not regular, bytes stays empty: the file can be moved aside but
    // offers nothing to salvage.
    f.kind = Found::Kind::bad;
    f.reason = "larger than " + std::to_string(FilePrefs::kMaxFileBytes) + " bytes";
  } else if (read.error == EINVAL) {
    f.kind = Found::Kind::bad;
    f.reason = "not a regular file";
  } else if (read.error != ENOENT) {
    f.kind = Found::Kind::unreadable;
    f.reason = read.text();
  }
  return f;
}

// Moves a file that does not load aside under a name nothing uses; the name, or empty with
// `error` set when it cannot be moved.
std::string move_aside(FileLayer& files, const std::string& path, const std::string& stamp, FileStatus& error) {
  std::string aside = FilePrefs::aside_name(path + ".corrupt-" + stamp,
                                            [&files](const std::string& name) { return files.exists(name); });
  // Stands for the case that no free name was found; otherwise the outcome of the rename replaces
  // it.
  error = FileStatus{ENAMETOOLONG};
  if (aside.empty()) return {};
  error = files.rename(path, aside);
  return error.ok() ? aside : std::string();
}

// What opening makes of a main file that is missing or damaged: the values it can load, the
// one line that tells it ("" when there was nothing to tell), and the name a damaged file was
// kept under.
struct Recovery {
  FilePrefs::Entries loaded;
  std::string line;
  bool untouched = false;  // the damaged file could not be moved aside
  std::string kept_aside;
};

// The second generation, else what still parses of either file; a damaged file is kept aside.
Recovery recover(FileLayer& files, const std::string& path, const std::string& previous, Found& main, int64_t now) {
  Recovery r;
  Found prev = look_at(files, previous);
  const std::string stamp = FilePrefs::utc_stamp(now);
  if (main.kind == Found::Kind::bad) {
    FileStatus error;
    std::string aside = move_aside(files, path, stamp, error);
    if (aside.empty()) {
      r.line = "prefs: " + path + " does not load (" + main.reason + ") and cannot be kept aside (" + error.text() +
               "); it is left untouched";
      r.untouched = true;
    } else {
      r.line = "prefs: " + path + " does not load (" + main.reason + "); kept it as " + aside;
      r.kept_aside = std::move(aside);
    }
  } else if (prev.kind != Found::Kind::missing) {
    // When neither file exists the line stays empty, which open takes as a first start with
    // nothing to report.
    r.line = "prefs: " + path + " is missing";
  }
  if (prev.kind == Found::Kind::good) {
    r.loaded = std::move(prev.entries);
    r.line += "; loaded the previous save " + previous;
  } else if (main.kind == Found::Kind::bad || prev.kind != Found::Kind::missing) {
    // Reached when the main file is damaged without a good previous save, or when the previous
    // file itself is damaged or unreadable.
    if (prev.kind == Found::Kind::bad) {
      FileStatus error;
      std::string aside = move_aside(files, previous, stamp, error);
      r.line += "; " + previous + " does not load either (" + prev.reason + ")" +
                (aside.empty() ? ", left untouched" : ", kept it as " + aside);
    } else if (prev.kind == Found::Kind::unreadable) {
      r.line += "; cannot read " + previous + " (" + prev.reason + ")";
    }
    FilePrefs::Salvaged salvaged = FilePrefs::salvage(main.bytes);
    // The previous file is tried only when the main one yields no record, so values of two
    // different saves are not mixed.
    if (salvaged.kept == 0 && !prev.bytes.empty()) salvaged = FilePrefs::salvage(prev.bytes);
    r.loaded = std::move(salvaged.entries);
    r.line += FilePrefs::salvage_note(salvaged);
  }
  return r;
}

}  // namespace

FilePrefs::Opened FilePrefs::open(const std::string& folder, const std::string& file_name, Log& log,
                                  FileLayer& files, Clock clock) {
  const std::string dir = folder.empty() ? std::string(".") : folder;
  const std::string path = join(dir, file_name);
  const std::string previous = previous_name(path);
  const std::string temp = temp_name(path);
  Opened result;

  FileStatus made = make_dirs(files, dir);
  if (!made.ok()) {
    log.line("prefs: cannot create the data folder " + dir + " (" + made.text() + "); " + kMemoryOnly);
    return memory_only({});
  }
  // A save that stopped half-way leaves only its temporary file; the real one is intact.
  files.remove(temp);

  Found main = look_at(files, path);
  // Going on with an unreadable file would let the next save replace values that may still be
  // good.
  if (main.kind == Found::Kind::unreadable) {
    log.line("prefs: cannot read " + path + " (" + main.reason + "); it is left untouched and " + kMemoryOnly);
    return memory_only({});
  }
  Entries loaded;
  if (main.kind == Found::Kind::good) {
    loaded = std::move(main.entries);
  } else {
    // Without a clock the stamp is 19700101T000000Z, and the number added by aside_name still
    // keeps the names apart.
    Recovery r = recover(files, path, previous, main, clock ? clock() : 0);
    loaded = std::move(r.loaded);
    result.kept_aside = std::move(r.kept_aside);
    if (!r.line.empty()) {
      // A line to report means that recover may have renamed files, so the folder is flushed. The
      // outcome is not checked, since loading goes on either way.
      files.sync_dir(dir);
      // The damaged file still holds the main name here, and a store on disk would overwrite it at
      // the next save.
      if (r.untouched) {
        log.line(r.line + "; " + kMemoryOnly);
        return memory_only(loaded);
      }
      log.line(r.line);
    }
  }

  // Creating and removing an empty temporary file reveals a folder that cannot be written now, not
  // at the first save.
  FileStatus probe = files.write(temp, {});
  if (probe.ok()) probe = files.remove(temp);
  if (!probe.ok()) {
    // EEXIST means the name belongs to something the earlier removal could not delete, so it is
    // left alone. After other errors the trial file may exist and is removed.
    if (probe.error != EEXIST) files.remove(temp);
    log.line("prefs: the data folder " + dir + " is not writable (" + probe.text() + "); " + kMemoryOnly);
    return memory_only(loaded);
  }

  std::unique_ptr<FilePrefs> store(new FilePrefs(dir, path, log, files));
  store->values_ = std::move(loaded);
  result.store = std::move(store);
  return result;
}

bool FilePrefs::save() {
  const Replaced r = replace_file(files_, folder_, path_, encode(values_), previous_path_);
  if (r.ok()) {
    ++saves_;
    return true;
  }
  // The comparison depends on the exact step name set by replace_file. With other wording there,
  // this case would fall to the message below, which says that nothing was saved. Both cases
  // return false and leave saves_ unchanged.
  if (std::string_view(r.failed_step) == "flushing the folder") {
    log_.line("prefs: saved " + path_ + " but cannot flush its folder (" + r.status.text() +
              "); the save may not survive a power loss");
  } else {
    log_.line("prefs: cannot save " + path_ + " (" + r.failed_step + " failed: " + r.status.text() +
              "); the values are kept in memory");
  }
  return false;
}

}  // namespace eng
