// The preference store in a key-value storage area (the browser's local storage): round trips,
// values that do not load (replaced by what still parses, then kept aside exactly where the
// quota allows), an area that refuses to copy or to save, and an area that cannot be used at all.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/log.h"
#include "platform/prefs/storage_prefs.h"
#include "fake_storage_area.h"

using namespace eng;

namespace {

// Holds the whole store as one value. Copies kept aside use this name with ".corrupt-" and a stamp
// appended.
constexpr const char* kKey = "wordgame.prefs";
constexpr int64_t kNoon = 1798200000;  // a fixed moment: the stamp of copies kept aside

// Each call is a launch on the same area. The lambda needs no capture because kNoon is a namespace
// constant, and its fixed time makes the names of kept copies predictable.
FilePrefs::Opened open(FakeArea& area, Log& log) {
  return StoragePrefs::open(area, kKey, log, [] { return kNoon; });
}

// The area holds the same text a preference file would, header and checksum included, so expected
// values can be compared byte for byte.
std::string stored(const FilePrefs::Entries& entries) { return FilePrefs::encode(entries); }

}  // namespace

TEST(StoragePrefs, SavesTheWholeStoreUnderItsKeyAndLoadsItBack) {
  FakeArea area;
  Log log;
  {
    // The store ends with this block, so the second launch can get its values from the area alone.
    auto opened = open(area, log);
    ASSERT_FALSE(opened.in_memory);
    EXPECT_TRUE(opened.store->entries().empty());
    opened.store->set("coins", 350);
    opened.store->set("lev", -7);
    opened.store->set("ключ with spaces\n", 2147483647);
    ASSERT_TRUE(opened.store->save());
  }
  // One value and nothing else: unlike a second save to a file, no earlier generation or temporary
  // name appears here.
  ASSERT_EQ(area.values.size(), 1u);
  EXPECT_EQ(area.values[kKey], stored({{"coins", 350}, {"lev", -7}, {"ключ with spaces\n", 2147483647}}));
  auto again = open(area, log);
  EXPECT_EQ(again.store->get("coins"), 350);
  EXPECT_EQ(again.store->get("lev"), -7);
  EXPECT_EQ(again.store->entries().size(), 3u);
  EXPECT_TRUE(log.recorded().empty());
}

TEST(StoragePrefs, AValueThatDoesNotLoadIsKeptAsideExactlyAndTheGameStartsFromWhatStillParses) {
  const std::string good = stored({{"coins", 500}, {"lev", 12}});
  std::string bad_crc = good;
  bad_crc[bad_crc.find("500")] = '9';
  const struct {
    const char* what;
    std::string value;
    const char* reason;
    FilePrefs::Entries salvaged;
    const char* ending;
  } cases[] = {
      {"not ours", "{\"coins\": 99999}", "not a preference file", {}, " and started with empty preferences"},
      {"empty", "", "empty file", {}, " and started with empty preferences"},
      {"truncated", good.substr(0, good.size() / 2), "truncated", {}, " and started with empty preferences"},
      {"a bad checksum", bad_crc, "checksum mismatch", {{"coins", 900}, {"lev", 12}},
       "; kept 2 records that still parse and dropped 0"},
      {"another version", "WORDGAME-PREFS\nversion 2\ncount 0\ncrc32 00000000\n", "unsupported version 2", {},
       " and started with empty preferences"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FakeArea area;
    area.values[kKey] = c.value;
    area.values[std::string(kKey) + ".corrupt-" + FilePrefs::utc_stamp(kNoon)] = "an older copy";
    Log log;
    auto opened = open(area, log);
    EXPECT_FALSE(opened.in_memory);
    EXPECT_EQ(opened.store->entries(), c.salvaged);
    const std::string aside = std::string(kKey) + ".corrupt-" + FilePrefs::utc_stamp(kNoon) + "-1";
    EXPECT_EQ(opened.kept_aside, aside);
    EXPECT_EQ(area.values[aside], c.value);
    EXPECT_EQ(area.values[std::string(kKey) + ".corrupt-" + FilePrefs::utc_stamp(kNoon)], "an older copy");
    EXPECT_EQ(area.values[kKey], stored(c.salvaged));
    ASSERT_EQ(log.recorded().size(), 1u);
    EXPECT_EQ(log.recorded()[0], std::string("prefs: the stored value wordgame.prefs does not load (") + c.reason +
                                     "); kept it as " + aside + c.ending);
    // The next save writes the store afresh; the copy stays.
    opened.store->erase_all();
    opened.store->set("coins", 200);
    ASSERT_TRUE(opened.store->save());
    EXPECT_EQ(area.values[kKey], stored({{"coins", 200}}));
    EXPECT_EQ(area.values[aside], c.value);
  }
}

// A damaged value and a quota too tight for a copy of it: the salvaged records replace it, the
// copy is left out with a log line, and every later save reaches the area.
TEST(StoragePrefs, ADamagedValueWhoseCopyDoesNotFitIsReplacedAndSavesGoOn) {
  FakeArea area;
  const std::string damaged = "5 coins 950\n" + std::string(5000, 'x') + "\n3 lev 12\n";
  area.values[kKey] = damaged;
  area.quota = std::string(kKey).size() + damaged.size() + 10;  // full but for a few bytes
  Log log;
  auto opened = open(area, log);
  EXPECT_FALSE(opened.in_memory);
  EXPECT_FALSE(opened.store->save_failing());
  EXPECT_TRUE(opened.kept_aside.empty());
  EXPECT_EQ(area.values[kKey], stored({{"coins", 950}, {"lev", 12}}));
  ASSERT_EQ(log.recorded().size(), 1u);
  EXPECT_NE(log.recorded()[0].find("; no copy kept (QuotaExceededError"), std::string::npos) << log.recorded()[0];
  opened.store->set("coins", 990);
  EXPECT_TRUE(opened.store->save());
  Log again;
  EXPECT_EQ(open(area, again).store->get("coins"), 990);
  EXPECT_TRUE(again.recorded().empty());
}

// An area that takes no write at all: the damaged value stays as it is, and the first save that
// can replaces it and keeps the copy.
TEST(StoragePrefs, AValueThatCannotBeReplacedYetIsLeftUntouchedUntilASaveCan) {
  FakeArea area;
  area.values[kKey] = "not ours\n5 coins 10\n";
  area.refuse_writes = true;
  Log log;
  auto opened = open(area, log);
  EXPECT_FALSE(opened.in_memory);
  EXPECT_TRUE(opened.store->save_failing());
  EXPECT_EQ(opened.store->get("coins"), 10);
  opened.store->set("lev", 4);
  EXPECT_FALSE(opened.store->save());
  EXPECT_EQ(area.values.size(), 1u);
  EXPECT_EQ(area.values[kKey], "not ours\n5 coins 10\n");
  ASSERT_EQ(log.recorded().size(), 1u);
  EXPECT_NE(log.recorded()[0].find("cannot replace it yet (QuotaExceededError"), std::string::npos) << log.recorded()[0];
  area.refuse_writes = false;
  EXPECT_TRUE(opened.store->save());
  EXPECT_EQ(area.values[kKey], stored({{"coins", 10}, {"lev", 4}}));
  EXPECT_EQ(area.values[std::string(kKey) + ".corrupt-" + FilePrefs::utc_stamp(kNoon)], "not ours\n5 coins 10\n");
}

TEST(StoragePrefs, WhenEveryNameForTheCopyIsTakenTheValueIsReplacedWithoutACopy) {
  FakeArea area;
  area.values[kKey] = "not ours";
  const std::string base = std::string(kKey) + ".corrupt-" + FilePrefs::utc_stamp(kNoon);
  area.values[base] = "copy";
  for (int n = 1; n < 1000; ++n) area.values[base + "-" + std::to_string(n)] = "copy";
  const std::size_t before = area.values.size();
  Log log;
  auto opened = open(area, log);
  EXPECT_FALSE(opened.in_memory);
  EXPECT_TRUE(opened.kept_aside.empty());
  EXPECT_EQ(area.values.size(), before);
  EXPECT_EQ(area.values[kKey], stored({}));
  ASSERT_EQ(log.recorded().size(), 1u);
  EXPECT_EQ(log.recorded()[0],
            "prefs: the stored value wordgame.prefs does not load (not a preference file); no copy kept (every name "
            "is taken) and started with empty preferences");
}

TEST(StoragePrefs, AFailedSaveKeepsTheValuesAndTheStoredOne) {
  FakeArea area;
  area.values[kKey] = stored({{"coins", 40}});
  Log log;
  auto opened = open(area, log);
  area.refuse_writes = true;
  opened.store->set("coins", 90);
  EXPECT_FALSE(opened.store->save());
  EXPECT_EQ(opened.store->get("coins"), 90);
  EXPECT_EQ(area.values[kKey], stored({{"coins", 40}}));
  ASSERT_EQ(log.recorded().size(), 1u);
  EXPECT_EQ(log.recorded()[0],
            "prefs: cannot save wordgame.prefs in the browser's storage (QuotaExceededError: the quota has been "
            "exceeded); the values are kept in memory and saved again later");
  area.refuse_writes = false;
  EXPECT_TRUE(opened.store->save());
  EXPECT_EQ(area.values[kKey], stored({{"coins", 90}}));
}

TEST(StoragePrefs, AnUnusableAreaGivesAStoreInMemory) {
  FakeArea area;
  // Stands for a browser that denies storage altogether, unlike refuse_writes, where existing
  // values can still be read.
  area.usable = false;
  Log log;
  auto opened = open(area, log);
  EXPECT_TRUE(opened.in_memory);
  opened.store->set("lev", 3);
  EXPECT_FALSE(opened.store->save());  // kept in memory, and not taken for stored
  EXPECT_EQ(opened.store->get("lev"), 3);
  // Counted after the failed save, so this also shows that the save adds no second line: the one
  // from start-up covers the session.
  ASSERT_EQ(log.recorded().size(), 1u);
  EXPECT_EQ(log.recorded()[0],
            "prefs: the browser's storage cannot be used (SecurityError: storage is disabled); preferences are kept in "
            "memory only this session");
}
