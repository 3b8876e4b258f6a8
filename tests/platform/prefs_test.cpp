// The preference file: exact round trips, saves cut short at every step, files that do not load
// (always kept aside, byte for byte), and the folders that cannot be used.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/log.h"
#include "fake_files.h"
#include "platform/prefs/file_prefs.h"

using namespace eng;

namespace {

using Entries = FilePrefs::Entries;

const std::string kPath = "/data/prefs.txt";
// The name is the file's own path, ".corrupt-" and the clock's UTC stamp, so a fixed clock lets
// tests expect it exactly. When the name is taken, the tests expect "-1", then "-2", after it.
const std::string kAside = "/data/prefs.txt.corrupt-20261223T053000Z";
int64_t fixed_clock() { return 1798003800; }  // 2026-12-23 05:30:00 UTC

// Keys chosen to strain the text format: multi-byte UTF-8, spaces, and a newline followed by text
// that looks like part of a record. The values include both ends of the 32-bit range.
const Entries kSample = {{"coins", 200},     {"lev", 17},          {"power_fire", -1},
                         {"dil_türkçe", 2},  {"日本語 キー", INT32_MIN}, {"with\nnewline 5 x", INT32_MAX}};

// Appends the checksum line a valid file ends with, computed over the whole body including its
// last newline. A body of "123456789" would get "crc32 cbf43926". This lets a case carry a
// matching checksum while something else in it is wrong.
std::string with_trailer(const std::string& body) {
  // Eight hex digits and the terminating NUL; %08x pads small checksums with zeros so the line
  // keeps its length.
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08x", FilePrefs::checksum(body));
  return body + "crc32 " + hex + "\n";
}

// Runs the store over the in-memory file system. googletest builds a new fixture for each test, so
// files and log start empty, but a test that loops over cases has to reset them itself.
class PrefsFile : public ::testing::Test {
 protected:
  FakeFiles files;
  Log log;

  // Each call acts as a fresh launch over whatever `files` holds at that moment, including fault
  // injection set beforehand.
  FilePrefs::Opened open() { return FilePrefs::open("/data", "prefs.txt", log, files, fixed_clock); }
  // Sets values on top of what the store already holds; keys absent from `entries` stay. A test
  // that wants an exact replacement calls erase_all() first.
  static void fill(PrefStore& store, const Entries& entries) {
    for (const auto& [k, v] : entries) store.set(k, v);
  }
  // What the next launch loads; `quiet`: without a log line (else at most one, and nothing kept
  // aside).
  Entries reload(bool quiet = true) {
    // A log of its own, so a reload adds nothing to the line counts tests make on the fixture's
    // `log`.
    Log lines;
    auto o = FilePrefs::open("/data", "prefs.txt", lines, files, fixed_clock);
    if (quiet) {
      // The streamed message is evaluated only when the expectation fails, that is when there is
      // at least one line, so front() has something to return.
      EXPECT_TRUE(lines.recorded().empty()) << lines.recorded().front();
    }
    EXPECT_LE(lines.recorded().size(), 1u);
    EXPECT_TRUE(o.kept_aside.empty()) << o.kept_aside;
    return o.store->entries();
  }

  // What kept_aside() loaded from the records that still parse.
  Entries salvaged;

  // A file that does not load: one log line, the bytes kept aside intact, and the file itself
  // replaced by the records that still parse (in `salvaged`).
  ::testing::AssertionResult kept_aside(const std::string& bytes, const std::string& aside = kAside) {
    // put() makes the bytes both live and durable, as if the damage had long been on the disk. The
    // log is cleared next because the line count below must cover this one launch.
    files.put(kPath, bytes);
    log.clear();
    auto o = open();
    if (o.in_memory) return ::testing::AssertionFailure() << "fell back to memory";
    // Stored before the remaining checks so that callers can compare the records themselves; this
    // helper does not judge which records should have survived.
    salvaged = o.store->entries();
    if (o.kept_aside != aside) return ::testing::AssertionFailure() << "kept as '" << o.kept_aside << "'";
    if (files.content(aside) != bytes) return ::testing::AssertionFailure() << "copy differs";
    // Decodes the repaired file directly instead of opening it again: it has to be a complete
    // valid file holding the same records as the store in memory.
    const FilePrefs::Decoded now = FilePrefs::decode(files.content(kPath));
    if (!now.ok || now.entries != salvaged) return ::testing::AssertionFailure() << "the file is not the salvaged records";
    // The size is tested first, so element 0 is read only when there is exactly one line. That
    // line must name the copy, or nobody could find it.
    if (log.recorded().size() != 1 || log.recorded()[0].find(aside) == std::string::npos)
      return ::testing::AssertionFailure() << log.recorded().size() << " log lines";
    return ::testing::AssertionSuccess();
  }
};

TEST_F(PrefsFile, RoundTripsEveryKeyAndValueExactly) {
  // Besides the empty store and the limits of the value range, the keys imitate the format itself:
  // an empty key, one shaped like a whole record and one shaped like the checksum line. Only the
  // length in front of each key can tell these from real syntax. The key with a NUL passes its
  // length, 3 + 1 + 4 = 8, because a plain C string would end at "nul".
  const std::vector<Entries> cases = {
      {},
      kSample,
      {{"a", INT32_MIN}, {"b", INT32_MAX}, {"c", -1}, {"d", 0}, {"e", -2147483647}},
      {{"", 5}, {" ", -6}, {"k=v", 7}, {"3 x 4\n", 8}, {std::string("nul\0byte", 8), 9},
       {"\xff\xfe not utf-8", 10}, {"crc32 00000000\n", 11}, {"🎉", 12}},
  };
  for (const auto& entries : cases) {
    files = FakeFiles();
    log.clear();
    auto o = open();
    ASSERT_FALSE(o.in_memory);
    fill(*o.store, entries);
    EXPECT_TRUE(o.store->save());
    EXPECT_EQ(reload(), entries);
    // The list also shows that a first save leaves no second generation, as there was no earlier
    // file to move, and that saving an empty store still writes a file.
    EXPECT_EQ(files.names(), std::vector<std::string>{kPath});  // no temporary file left
    EXPECT_TRUE(log.recorded().empty());
  }
}

TEST_F(PrefsFile, WritesTheDocumentedFormat) {
  // Each record is the key's length in bytes, the key and the value, so "a b" is written as "3 a b
  // -7". Records come out sorted by key whatever order they were given in: "a b" goes before
  // "coins".
  EXPECT_EQ(FilePrefs::encode({{"coins", 200}, {"a b", -7}}),
            with_trailer("WORDGAME-PREFS\nversion 1\ncount 2\n3 a b -7\n5 coins 200\n"));
  EXPECT_EQ(FilePrefs::checksum("123456789"), 0xCBF43926u);  // the standard CRC-32 check value
}

TEST_F(PrefsFile, MissingFileIsAnEmptyStoreWithoutALogLine) {
  auto o = open();
  EXPECT_FALSE(o.in_memory);
  EXPECT_TRUE(o.store->entries().empty());
  // An absent key reads as 0, so has() is what tells "never set" from a stored 0.
  EXPECT_EQ(o.store->get("coins"), 0);
  EXPECT_FALSE(o.store->has("coins"));
  EXPECT_TRUE(log.recorded().empty());
  // Opening may touch the folder, but it must leave nothing behind until the first save.
  EXPECT_TRUE(files.names().empty());
}

// Power is lost right after each step of a save, with each kind of loss a disk can show; the
// file read back afterwards is the old or the new one, whole. Once save() has returned true the
// new one must survive.
TEST_F(PrefsFile, SaveInterruptedAfterAnyStepLeavesOldOrNewNeverAMix) {
  // The two sets share keys with different values and each has a key of its own, so any blend of
  // them equals neither and fails the comparison below.
  const Entries old_values = {{"coins", 100}, {"lev", 3}, {"only_old", 1}};
  const Entries new_values = {{"coins", -5}, {"lev", 4}, {"only_new", INT32_MIN}};
  for (auto loss : {FakeFiles::Loss::everything_unflushed, FakeFiles::Loss::data_only, FakeFiles::Loss::nothing}) {
    for (int step = 1; step <= 6; ++step) {
      SCOPED_TRACE("loss " + std::to_string(static_cast<int>(loss)) + ", power off after step " + std::to_string(step));
      files = FakeFiles();
      files.put(kPath, FilePrefs::encode(old_values));
      auto o = open();
      // open() has loaded the old values; without this, "only_old" would remain in the store and
      // the saved set would not be `new_values`.
      o.store->erase_all();
      fill(*o.store, new_values);
      files.loss = loss;
      // `ops` keeps counting across calls, so the stop is set relative to what open() has already
      // used. If that were 2, step 3 would cut the power after operation 5, the third one of the
      // save.
      files.power_off_after = files.ops + step;
      bool saved = o.store->save();
      // A save with fewer steps than `step` finishes with the power still on. Cutting it now tests
      // that a save which returned true had flushed its data and its renames.
      if (!files.off) files.power_loss();
      // While `off` is set, reads and changes return EIO, so the reload needs the power back. This
      // also clears the stop, which could otherwise strike during the reload.
      files.power_on();
      // Stopped between the two renames, only the second generation holds the old file.
      Entries after = reload(/*quiet=*/false);
      EXPECT_TRUE(after == old_values || after == new_values);
      // The rule runs one way: a save that returned false may still have left the new values on
      // the disk.
      if (saved) {
        EXPECT_EQ(after, new_values);
      }
      // An interrupted save must not look like damage at the next launch, so no copy may have been
      // kept aside.
      for (const auto& name : files.names()) EXPECT_EQ(name.find(".corrupt"), std::string::npos) << name;
    }
  }
}

TEST_F(PrefsFile, FailedSaveKeepsValuesLogsOnceAndLeavesNoTemporaryFile) {
  struct Case {
    const char* op;
    bool new_on_disk;
  };
  // A failed rename is the first one (the old file to the second generation).
  const Case cases[] = {{"write", false}, {"sync_file", false}, {"rename", false}, {"sync_dir", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.op);
    files = FakeFiles();
    log.clear();
    files.put(kPath, FilePrefs::encode({{"coins", 1}}));
    auto o = open();
    o.store->set("coins", 2);
    // Set after open(), so that only the save meets the fault and the single log line comes from
    // it.
    files.failing = c.op;
    EXPECT_FALSE(o.store->save());
    ASSERT_EQ(log.recorded().size(), 1u);
    EXPECT_NE(log.recorded()[0].find(std::strerror(ENOSPC)), std::string::npos) << log.recorded()[0];
    EXPECT_EQ(o.store->get("coins"), 2);
    // A failing write in the fake leaves half of the bytes under the new name, so this holds only
    // if the save cleans up after itself.
    EXPECT_FALSE(files.has(kPath + ".tmp"));
    EXPECT_TRUE(files.has(kPath));
    files.failing.clear();
    EXPECT_EQ(reload().at("coins"), c.new_on_disk ? 2 : 1);
    EXPECT_TRUE(o.store->save());  // the disk has room again
    EXPECT_EQ(reload().at("coins"), 2);
  }
}

TEST_F(PrefsFile, TruncatedAtEveryOffsetIsKeptAsideAndKeepsTheWholeRecordsBeforeTheCut) {
  const std::string good = FilePrefs::encode(kSample);
  // Stops one short of the full size, so the longest cut drops just the final newline, and even
  // that file has to be refused.
  for (std::size_t n = 0; n < good.size(); ++n) {
    // A new file system for each cut; otherwise the copy from the last round would still hold the
    // name and this one would get a "-1" suffix.
    files = FakeFiles();
    ASSERT_TRUE(kept_aside(good.substr(0, n))) << "length " << n;
    // A record counts only when it is whole. Cutting "5 coins 200\n" after "20" leaves text that
    // reads as coins 20, and the comparison with the sample rejects such a value.
    for (const auto& [k, v] : salvaged) {
      auto it = kSample.find(k);
      ASSERT_TRUE(it != kSample.end() && it->second == v) << "length " << n << ": salvaged '" << k << "' " << v;
    }
  }
  // Cut inside the checksum line: every record is whole.
  files = FakeFiles();
  // Drops the newline and the last two hex digits, leaving "crc32 " and six digits after the
  // intact records.
  ASSERT_TRUE(kept_aside(good.substr(0, good.size() - 3)));
  EXPECT_EQ(salvaged, kSample);
}

TEST_F(PrefsFile, FlippedBitsAtEveryOffsetAreKeptAside) {
  const std::string good = FilePrefs::encode(kSample);
  // The masks flip the lowest bit, the bit that separates upper from lower case in ASCII letters,
  // the top bit and all eight. The second would turn a hex digit a to f of the checksum into its
  // capital, which must be refused too.
  for (unsigned mask : {0x01u, 0x20u, 0x80u, 0xFFu}) {
    for (std::size_t i = 0; i < good.size(); ++i) {
      std::string bad = good;
      bad[i] = static_cast<char>(static_cast<unsigned char>(bad[i]) ^ mask);
      files = FakeFiles();
      // The salvaged values are not compared, because a flipped digit can still parse: '2' with
      // its lowest bit flipped is '3', which makes coins 300 of coins 200. Only the refusal and
      // the intact copy are required.
      ASSERT_TRUE(kept_aside(bad)) << "offset " << i << " mask " << mask;
    }
  }
}

TEST_F(PrefsFile, FilesThatAreNotOursAreKeptAsideWithTheReason) {
  std::string noise;
  uint32_t x = 12345;
  // A fixed generator, so the noise is the same on each run. The product wraps modulo 2^32 and the
  // top byte is taken.
  for (int i = 0; i < 3000; ++i) noise.push_back(static_cast<char>((x = x * 1103515245u + 12345u) >> 24));
  struct Case {
    std::string bytes;
    const char* reason;
  };
  // Cases built with with_trailer() have a matching checksum, so the reason named has to come from
  // the contents: a count above or below the records present, a length of 99 that runs past the
  // end, 2147483648, one more than a 32-bit value holds, or a key given twice. An added "x" means
  // the file no longer ends with its checksum line.
  const Case cases[] = {
      {"", "empty file"},
      {noise, "not a preference file"},
      {"coins=200\nlev=3\n", "not a preference file"},
      {with_trailer("WORDGAME-PREFS\nversion 2\ncount 0\n"), "unsupported version 2"},
      {FilePrefs::encode(kSample) + "x", "truncated"},
      {with_trailer("WORDGAME-PREFS\nversion 1\ncount 2\n5 coins 200\n"), "damaged record 2"},
      {with_trailer("WORDGAME-PREFS\nversion 1\ncount 1\n99 coins 200\n"), "damaged record 1"},
      {with_trailer("WORDGAME-PREFS\nversion 1\ncount 1\n3 lev 2147483648\n"), "damaged record 1"},
      {with_trailer("WORDGAME-PREFS\nversion 1\ncount 2\n1 a 1\n1 a 2\n"), "repeated key"},
      {with_trailer("WORDGAME-PREFS\nversion 1\ncount 0\n1 a 1\n"), "bytes after the last record"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    files = FakeFiles();
    ASSERT_TRUE(kept_aside(c.bytes));
    // Element 0 exists because kept_aside() has already required exactly one line.
    EXPECT_NE(log.recorded()[0].find(c.reason), std::string::npos) << log.recorded()[0];
    // The next save writes a fresh file and leaves the copy alone.
    auto o = open();
    o.store->set("coins", 200);
    EXPECT_TRUE(o.store->save());
    EXPECT_EQ(files.content(kAside), c.bytes);
  }
}

// The clock is fixed, so all three launches want the same name. `files` is deliberately not reset
// between them: an earlier copy must be stepped around, not overwritten.
TEST_F(PrefsFile, ASecondCorruptLoadWithTheSameStampGetsItsOwnCopy) {
  ASSERT_TRUE(kept_aside("first bad file"));
  ASSERT_TRUE(kept_aside("second bad file", kAside + "-1"));
  ASSERT_TRUE(kept_aside("third bad file", kAside + "-2"));
  EXPECT_EQ(files.content(kAside), "first bad file");
  EXPECT_EQ(files.content(kAside + "-1"), "second bad file");
}

TEST_F(PrefsFile, ACorruptFileThatCannotBeKeptAsideIsLeftUntouchedUntilASaveCanRepairIt) {
  files.put(kPath, "garbage\n5 coins 7\n");
  // Without rename the damaged file cannot be moved out of the way. The store still loads the
  // record that parses, coins 7, and reports failing saves instead of falling back to memory.
  files.failing = "rename";
  auto o = open();
  EXPECT_FALSE(o.in_memory);
  EXPECT_TRUE(o.store->save_failing());
  EXPECT_EQ(o.store->get("coins"), 7);
  EXPECT_EQ(log.recorded().size(), 1u);
  o.store->set("lev", 3);
  EXPECT_FALSE(o.store->save());  // still nowhere to put the copy: nothing is touched
  EXPECT_EQ(files.content(kPath), "garbage\n5 coins 7\n");
  // The refused attempts may not leave a temporary file or a partial copy behind either.
  EXPECT_EQ(files.names(), std::vector<std::string>{kPath});
  // Room again: the save keeps the damaged file aside and writes the store in its place.
  files.failing.clear();
  EXPECT_TRUE(o.store->save());
  EXPECT_FALSE(o.store->save_failing());
  EXPECT_EQ(files.content(kAside), "garbage\n5 coins 7\n");
  EXPECT_EQ(reload(), (Entries{{"coins", 7}, {"lev", 3}}));
}

// There are no bytes to copy or salvage here, so the thing itself has to be moved to the aside
// name, and when the move fails it stays where it is.
TEST_F(PrefsFile, APipeOrDeviceIsKeptAsideOrElseLeftAlone) {
  files.put_special(kPath);
  auto o = open();
  EXPECT_FALSE(o.in_memory);
  EXPECT_EQ(o.kept_aside, kAside);
  EXPECT_TRUE(files.has(kAside));
  ASSERT_EQ(log.recorded().size(), 1u);
  EXPECT_NE(log.recorded()[0].find("not a regular file"), std::string::npos) << log.recorded()[0];

  files.put_special(kPath);
  files.failing = "rename";
  log.clear();
  auto m = open();
  EXPECT_TRUE(m.store->save_failing());
  EXPECT_TRUE(files.has(kPath));
  EXPECT_EQ(log.recorded().size(), 1u);
}

TEST_F(PrefsFile, AnUnreadableFileIsLeftUntouched) {
  const std::string good = FilePrefs::encode(kSample);
  files.put(kPath, good);
  // Unlike a damaged file, one that cannot be read may be perfectly good, so the store gives up on
  // it: `in_memory` is set, where a damaged file would have been kept aside and replaced.
  files.failing = "read";
  files.fail_error = EACCES;
  auto o = open();
  EXPECT_TRUE(o.in_memory);
  ASSERT_EQ(log.recorded().size(), 1u);
  EXPECT_NE(log.recorded()[0].find("cannot read"), std::string::npos);
  // Reads and writes work again from here on, so if the file stays as it was, that is because the
  // in-memory store does not write to it.
  files.failing.clear();
  o.store->set("coins", 5);
  o.store->save();
  EXPECT_EQ(files.content(kPath), good);
}

TEST_F(PrefsFile, AnUnwritableFolderKeepsTheValuesInMemoryUntilItTakesWritesAgain) {
  files.put(kPath, FilePrefs::encode(kSample));
  // The failure already shows at open(), before any save, so opening has to try a write even when
  // the file itself loads well. The values are loaded all the same, and `save_failing` rather than
  // `in_memory` marks a store that goes on trying.
  files.failing = "write";
  files.fail_error = EROFS;
  auto o = open();
  EXPECT_FALSE(o.in_memory);
  EXPECT_TRUE(o.store->save_failing());
  EXPECT_EQ(o.store->entries(), kSample);
  ASSERT_EQ(log.recorded().size(), 1u);
  EXPECT_NE(log.recorded()[0].find("not writable"), std::string::npos);
  o.store->set("coins", 9);
  EXPECT_FALSE(o.store->save());  // a purchase waiting on this save is not acknowledged
  EXPECT_FALSE(o.store->save());
  EXPECT_EQ(o.store->get("coins"), 9);
  EXPECT_EQ(log.recorded().size(), 1u);  // failing saves say so once, not at every retry
  files.failing.clear();
  EXPECT_TRUE(o.store->save());
  EXPECT_FALSE(o.store->save_failing());
  EXPECT_EQ(log.recorded().size(), 2u);  // and once that they work again
  EXPECT_EQ(reload().at("coins"), 9);
}

TEST_F(PrefsFile, AMissingDataFolderIsCreatedOrElseTheStoreStaysInMemory) {
  // The fake starts out with "/data"; clearing the set makes the folder missing, so open() has to
  // create it.
  files.dirs.clear();
  auto made = open();
  EXPECT_FALSE(made.in_memory);
  EXPECT_TRUE(files.dirs.count("/data"));
  EXPECT_TRUE(log.recorded().empty());

  files = FakeFiles();
  files.dirs.clear();
  files.failing = "make_dir";
  files.fail_error = EACCES;
  auto refused = open();
  EXPECT_TRUE(refused.in_memory);
  // The first half left the log empty, so this line belongs to the refused folder alone.
  EXPECT_EQ(log.recorded().size(), 1u);
}

TEST_F(PrefsFile, ALeftoverTemporaryFileIsRemovedAtStartUp) {
  files.put(kPath, FilePrefs::encode({{"coins", 1}}));
  // Only a finished rename makes a save count, so the half-written file is dropped without being
  // read or reported.
  files.put(kPath + ".tmp", "half a save");
  auto o = open();
  EXPECT_EQ(o.store->get("coins"), 1);
  EXPECT_EQ(files.names(), std::vector<std::string>{kPath});
  EXPECT_TRUE(log.recorded().empty());
}

// Two saves, then damage to the newest file: the second generation takes its place, and where
// there is none, the records that still parse; the damaged file is kept aside byte for byte.
TEST_F(PrefsFile, DamageLosesAtMostWhatItTouched) {
  const Entries first = {{"coins", 300}, {"lev", 11}, {"txn_a", 1}};
  const Entries second = {{"coins", 350}, {"lev", 12}, {"txn_a", 1}, {"txn_b", 1}};
  const std::string good = FilePrefs::encode(second);
  // Damages the newer save by swapping one piece of its text and leaving the old checksum line in
  // place. `from` has to occur in the encoding: replace() throws when find() returns npos.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string b = good;
    b.replace(b.find(from), from.size(), to);
    return b;
  };
  struct Case {
    const char* what;
    std::string bytes;
    Entries salvaged;  // without a second generation
    const char* counts;
  };
  // A changed digit still parses, so without an earlier save 950 is taken as it stands. The
  // truncated file ends in "5 tx", which is the one record dropped. The garbage holds a NUL, hence
  // the explicit length of 20, and its newlines make two bad lines, so 2 are dropped while all
  // four real records are kept.
  const Case cases[] = {
      {"a changed value", replaced("coins 350", "coins 950"), {{"coins", 950}, {"lev", 12}, {"txn_a", 1}, {"txn_b", 1}},
       "kept 4 records that still parse and dropped 0"},
      {"letters for the value", replaced("coins 350", "coins abc"), {{"lev", 12}, {"txn_a", 1}, {"txn_b", 1}},
       "kept 3 records that still parse and dropped 1"},
      {"a truncated file", good.substr(0, good.find("txn_b") + 2), {{"coins", 350}, {"lev", 12}, {"txn_a", 1}},
       "kept 3 records that still parse and dropped 1"},
      {"garbage in the middle", replaced("3 lev", std::string("\x01\xff garbage\n\0##\n3 lev", 20)), second,
       "kept 4 records that still parse and dropped 2"},
  };
  for (const auto& c : cases) {
    for (bool with_previous : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (with_previous ? ", with the previous save" : ", alone"));
      files = FakeFiles();
      log.clear();
      if (with_previous) {
        auto o = open();
        fill(*o.store, first);
        ASSERT_TRUE(o.store->save());
        fill(*o.store, second);
        ASSERT_TRUE(o.store->save());
        // The second save moved the first one here instead of overwriting it, which is what the
        // recovery below relies on.
        ASSERT_EQ(files.content(kPath + ".prev"), FilePrefs::encode(first));
      }
      files.put(kPath, c.bytes);
      auto o = open();
      EXPECT_FALSE(o.in_memory);
      EXPECT_EQ(o.kept_aside, kAside);
      EXPECT_EQ(files.content(kAside), c.bytes);
      ASSERT_EQ(log.recorded().size(), 1u);
      const std::string& line = log.recorded()[0];
      if (with_previous) {
        // A whole older save wins over newer records from a damaged file: coins goes back to 300
        // and "txn_b" is gone, although that record might still have parsed.
        EXPECT_EQ(o.store->entries(), first);
        EXPECT_NE(line.find("loaded the previous save " + kPath + ".prev"), std::string::npos) << line;
      } else {
        EXPECT_EQ(o.store->entries(), c.salvaged);
        EXPECT_NE(line.find(c.counts), std::string::npos) << line;
      }
      // The next save goes on from there, and the copy stays.
      o.store->set("coins", 1);
      EXPECT_TRUE(o.store->save());
      EXPECT_EQ(reload().at("coins"), 1);
      EXPECT_EQ(files.content(kAside), c.bytes);
    }
  }
}

TEST_F(PrefsFile, WithBothGenerationsDamagedBothAreKeptAsideAndTheNewerIsSalvaged) {
  // The records are found without any header or checksum line. The lone "#" is the one dropped.
  files.put(kPath, "5 coins 350\n3 lev 12\n#");
  files.put(kPath + ".prev", "not ours");
  auto o = open();
  EXPECT_EQ(o.store->entries(), (Entries{{"coins", 350}, {"lev", 12}}));
  EXPECT_EQ(files.content(kAside), "5 coins 350\n3 lev 12\n#");
  // The second generation's copy is named after its own file, so the two copies cannot collide
  // even with the same stamp.
  EXPECT_EQ(files.content(kPath + ".prev.corrupt-20261223T053000Z"), "not ours");
  ASSERT_EQ(log.recorded().size(), 1u);
  EXPECT_NE(log.recorded()[0].find("kept 2 records that still parse and dropped 1"), std::string::npos)
      << log.recorded()[0];
}

TEST_F(PrefsFile, AMissingFileWithASecondGenerationLoadsItWithOneLine) {
  // This is the state a save leaves when it stops between its two renames. Nothing is damaged, so
  // nothing is kept aside.
  files.put(kPath + ".prev", FilePrefs::encode({{"coins", 7}}));
  auto o = open();
  EXPECT_EQ(o.store->get("coins"), 7);
  EXPECT_TRUE(o.kept_aside.empty());
  ASSERT_EQ(log.recorded().size(), 1u);
  EXPECT_EQ(log.recorded()[0], "prefs: " + kPath + " is missing; loaded the previous save " + kPath + ".prev");
}

// A start-up on damaged files stopped by a power loss after any step of its repair, with each
// kind of loss: the next start-up loads exactly what an uninterrupted one loads, and the one
// after that finds a file that loads.
TEST_F(PrefsFile, ARepairStoppedAfterAnyStepKeepsEveryRecordThatParses) {
  // Announces three records but holds two and a broken line, with no checksum, so coins 350 and
  // lev 12 are what can be salvaged.
  const std::string damaged = "WORDGAME-PREFS\nversion 1\ncount 3\n5 coins 350\n3 lev 12\n#cut";
  const std::string good_prev = FilePrefs::encode({{"coins", 300}, {"lev", 11}});
  struct Case {
    const char* what;
    const char* main;  // null: no main file
    const char* prev;  // null: no second generation
  };
  const Case cases[] = {
      {"damaged alone", damaged.c_str(), nullptr},
      {"damaged over a good second generation", damaged.c_str(), good_prev.c_str()},
      {"both generations damaged", damaged.c_str(), "not ours"},
      {"only a damaged second generation", nullptr, damaged.c_str()},
  };
  for (const Case& c : cases) {
    files = FakeFiles();
    if (c.main) files.put(kPath, c.main);
    if (c.prev) files.put(kPath + ".prev", c.prev);
    // Copying a FakeFiles copies pointers, so `start` and `files` share their nodes. That works as
    // a snapshot because put() gives a node equal live and durable bytes, which neither a sync nor
    // a power loss then changes, and write() makes a new node.
    const FakeFiles start = files;
    const Entries expected = open().store->entries();
    // Without this, a repair that lost everything would match an empty expectation and the loops
    // below would prove nothing.
    ASSERT_FALSE(expected.empty()) << c.what;
    for (auto loss : {FakeFiles::Loss::everything_unflushed, FakeFiles::Loss::data_only, FakeFiles::Loss::nothing}) {
      for (int step = 1; step <= 12; ++step) {
        SCOPED_TRACE(std::string(c.what) + ", loss " + std::to_string(static_cast<int>(loss)) + ", power off after step " +
                     std::to_string(step));
        files = start;
        files.loss = loss;
        files.power_off_after = files.ops + step;
        // The returned store is discarded at once; what matters is the state its interrupted
        // repair leaves in `files`.
        open();
        if (!files.off) files.power_loss();
        files.power_on();
        Log lines;
        // This launch may still have to finish the repair, so it gets a log that nobody checks.
        // The reload after it is strict: no log line and nothing kept aside.
        EXPECT_EQ(FilePrefs::open("/data", "prefs.txt", lines, files, fixed_clock).store->entries(), expected);
        EXPECT_EQ(reload(), expected);
        // Asks for the main file itself to be valid, since matching entries alone could also have
        // come from the second generation.
        EXPECT_TRUE(FilePrefs::decode(files.content(kPath)).ok);
      }
    }
  }
}

TEST_F(PrefsFile, CopiesKeptAsideAreSalvagedWhenNeitherFileIsThere) {
  // What an older start-up left when it was killed after keeping both files aside.
  files.put(kAside, "5 coins 950\n3 lev 12\n#");
  files.put(kPath + ".prev.corrupt-20261223T053000Z", "5 coins 100\n");
  files.put(kAside + "-1.tmp", "5 coins 1\n");  // a copy cut short is never read
  auto o = open();
  EXPECT_EQ(o.store->entries(), (Entries{{"coins", 950}, {"lev", 12}}));
  ASSERT_EQ(log.recorded().size(), 1u);
  EXPECT_NE(log.recorded()[0].find("salvaged the copy kept aside as " + kAside), std::string::npos) << log.recorded()[0];
  EXPECT_EQ(reload(), (Entries{{"coins", 950}, {"lev", 12}}));
  EXPECT_EQ(files.content(kAside), "5 coins 950\n3 lev 12\n#");
}

TEST_F(PrefsFile, AFullDiskAtARepairLosesNothing) {
  const std::string damaged = "5 coins 950\n3 lev 12\n#";
  files.put(kPath, damaged);
  files.failing = "write";
  // Only writes fail, so the damaged file can be read and its records salvaged, but no repaired
  // file can be written. The original therefore has to stay in place as the one durable source of
  // those records.
  auto o = open();
  EXPECT_TRUE(o.store->save_failing());
  EXPECT_EQ(o.store->entries(), (Entries{{"coins", 950}, {"lev", 12}}));
  EXPECT_EQ(files.content(kPath), damaged);
  // A relaunch on the still full disk salvages the same records.
  Log again;
  EXPECT_EQ(FilePrefs::open("/data", "prefs.txt", again, files, fixed_clock).store->entries(), o.store->entries());
  files.failing.clear();
  o.store->set("coins", 975);
  EXPECT_TRUE(o.store->save());
  // The copy was still owed from start-up; the first save that succeeds makes it before replacing
  // the damaged file.
  EXPECT_EQ(files.content(kAside), damaged);
  EXPECT_EQ(reload(), (Entries{{"coins", 975}, {"lev", 12}}));
}

TEST(PrefsStamp, FormatsUtcSeconds) {
  EXPECT_EQ(FilePrefs::utc_stamp(0), "19700101T000000Z");
  // One second before the epoch belongs to the previous day, so the split into days and seconds
  // has to round down and not toward zero.
  EXPECT_EQ(FilePrefs::utc_stamp(-1), "19691231T235959Z");
  EXPECT_EQ(FilePrefs::utc_stamp(1798003800), "20261223T053000Z");
  // The last second of a leap day.
  EXPECT_EQ(FilePrefs::utc_stamp(1709251199), "20240229T235959Z");
  // 47541 whole days after the epoch. The year 2100 divides by 100 but not by 400, so its February
  // has 28 days and this is the first of March; a plain every-fourth-year rule would give the 29th
  // of February.
  EXPECT_EQ(FilePrefs::utc_stamp(4107542400), "21000301T000000Z");
}

// The same paths through the real file system, in a fresh folder.
class PrefsOnDisk : public ::testing::Test {
 protected:
  std::string dir;
  Log log;

  void SetUp() override {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/prefs_test_XXXXXX";
    // mkdtemp() replaces the X's inside the string it is given, so `pattern` must be writable and
    // is the real folder name only after the call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  // unlink() takes files, pipes and links but not folders, and rmdir() needs an empty folder. A
  // test that creates anything below "sub" therefore has to remove it itself, deepest first.
  void TearDown() override {
    for (const auto& name : listing()) ::unlink((dir + "/" + name).c_str());
    ::rmdir((dir + "/sub").c_str());
    ::rmdir(dir.c_str());
  }
  // readdir() promises no order, so compare the result directly only where a single name is
  // expected.
  std::vector<std::string> listing() const {
    std::vector<std::string> out;
    if (DIR* d = ::opendir(dir.c_str())) {
      while (dirent* e = ::readdir(d)) {
        std::string name = e->d_name;
        if (name != "." && name != "..") out.push_back(name);
      }
      ::closedir(d);
    }
    return out;
  }
  // A file that cannot be opened reads as an empty string, the same as an empty file.
  std::string slurp(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  FilePrefs::Opened open() { return FilePrefs::open(dir, "prefs.txt", log, system_files(), fixed_clock); }
};

TEST_F(PrefsOnDisk, SavesLoadsAndKeepsABadFileAside) {
  {
    auto o = open();
    ASSERT_FALSE(o.in_memory);
    for (const auto& [k, v] : kSample) o.store->set(k, v);
    ASSERT_TRUE(o.store->save());
  }
  EXPECT_EQ(listing(), std::vector<std::string>{"prefs.txt"});
  EXPECT_EQ(open().store->entries(), kSample);

  // The header takes 15 + 10 + 8 = 33 bytes, so 40 bytes end right after "5 coins", before its
  // value. No record is whole, which is why the store is expected to be empty.
  const std::string bad = slurp(dir + "/prefs.txt").substr(0, 40);
  for (const char* suffix : {"", "-1"}) {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // open() reads it.
    std::ofstream(dir + "/prefs.txt", std::ios::binary | std::ios::trunc) << bad;
    auto o = open();
    EXPECT_FALSE(o.in_memory);
    EXPECT_TRUE(o.store->entries().empty());
    EXPECT_EQ(o.kept_aside, dir + "/prefs.txt.corrupt-20261223T053000Z" + suffix);
    EXPECT_EQ(slurp(o.kept_aside), bad);
  }
  EXPECT_EQ(log.recorded().size(), 2u);
}

// A named pipe in place of the file, with nobody writing to it: opening it to read as a file waits
// for a writer forever. A watchdog plays that writer after 2 s, so a wait ends, and tells.
TEST_F(PrefsOnDisk, APipeIsKeptAsideWithoutWaitingOnIt) {
  const std::string fifo = dir + "/prefs.txt";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  std::mutex m;
  std::condition_variable cv;
  bool done = false;
  std::atomic<bool> had_to_write{false};
  std::thread watchdog([&] {
    std::unique_lock lock(m);
    // wait_for() returns false when 2 s pass with `done` still false, and the loop then tries the
    // pipe again every 2 s until the test sets it.
    while (!cv.wait_for(lock, std::chrono::seconds(2), [&] { return done; })) {
      // A non-blocking open for writing fails on a pipe that nobody has open for reading. Success
      // therefore means a reader is stuck on it; opening and closing the writing end lets that
      // reader go on.
      if (int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK); fd >= 0) {
        had_to_write = true;
        ::close(fd);
      }
    }
  });
  auto o = open();
  {
    // Changing `done` under the lock keeps the notice from falling between the watchdog's check
    // and its wait, where it would be lost and cost another 2 s.
    std::lock_guard lock(m);
    done = true;
  }
  cv.notify_one();
  watchdog.join();
  EXPECT_FALSE(had_to_write) << "opening the store waited on the pipe";
  EXPECT_FALSE(o.in_memory);
  EXPECT_EQ(o.kept_aside, dir + "/prefs.txt.corrupt-20261223T053000Z");
  struct stat st {};
  // lstat() looks at the name itself. The pipe must have been moved, not read and copied, so the
  // thing kept aside is still a pipe.
  ASSERT_EQ(::lstat(o.kept_aside.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  o.store->set("coins", 7);
  EXPECT_TRUE(o.store->save());
  EXPECT_EQ(open().store->get("coins"), 7);
}

// A temporary name planted as a link to another file: saves never write through it.
TEST_F(PrefsOnDisk, ALinkPlantedAsTheTemporaryFileIsNeverWrittenThrough) {
  const std::string victim = dir + "/victim";
  std::ofstream(victim) << "keep me";
  ASSERT_EQ(::symlink(victim.c_str(), (dir + "/prefs.txt.tmp").c_str()), 0);
  auto o = open();  // the leftover goes at start-up
  EXPECT_FALSE(o.in_memory);
  // Start-up has cleared the first link, so it takes a second one for save() itself to meet an
  // occupied temporary name.
  ASSERT_EQ(::symlink(victim.c_str(), (dir + "/prefs.txt.tmp").c_str()), 0);  // planted again
  o.store->set("coins", 7);
  EXPECT_TRUE(o.store->save());
  EXPECT_EQ(slurp(victim), "keep me");
  EXPECT_EQ(open().store->get("coins"), 7);
  struct stat st {};
  ASSERT_EQ(::stat((dir + "/prefs.txt").c_str(), &st), 0);
  // The file is readable and writable by its owner alone.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ::unlink(victim.c_str());
}

TEST_F(PrefsOnDisk, MissingFoldersAreCreatedPrivateDownToTheDataFolder) {
  const std::string deep = dir + "/sub/share/wordgame";
  auto o = FilePrefs::open(deep, "prefs.txt", log, system_files(), fixed_clock);
  ASSERT_FALSE(o.in_memory) << log.recorded().front();
  o.store->set("coins", 3);
  EXPECT_TRUE(o.store->save());
  // Each folder created on the way is checked, not just the last one, since a parent made with
  // wider rights would not be noticed otherwise.
  for (const std::string& d : {dir + "/sub", dir + "/sub/share", deep}) {
    struct stat st {};
    ASSERT_EQ(::stat(d.c_str(), &st), 0) << d;
    EXPECT_EQ(st.st_mode & 0777, 0700u) << d;
  }
  EXPECT_EQ(FilePrefs::open(deep, "prefs.txt", log, system_files(), fixed_clock).store->get("coins"), 3);
  ::unlink((deep + "/prefs.txt").c_str());
  ::rmdir(deep.c_str());
  ::rmdir((dir + "/sub/share").c_str());
}

TEST_F(PrefsOnDisk, AFolderThatCannotExistFallsBackToMemory) {
  // A regular file stands where a parent folder is needed, so creating the path fails whatever
  // rights the user has, even for root.
  std::ofstream(dir + "/file") << "x";
  auto o = FilePrefs::open(dir + "/file/sub", "prefs.txt", log, system_files(), fixed_clock);
  EXPECT_TRUE(o.in_memory);
  EXPECT_EQ(log.recorded().size(), 1u);
  ::unlink((dir + "/file").c_str());
}

}  // namespace
