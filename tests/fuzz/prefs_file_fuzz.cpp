// Fuzzes the bytes of the preference file, loaded through a file layer in memory. A file that does
// not load is kept aside byte for byte and gives the records of it that still parse; whatever
// loads saves and loads back to the same values.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fake_files.h"
#include "fuzz_check.h"
#include "platform/core/log.h"
#include "platform/prefs/file_prefs.h"

namespace {

void expect(bool ok, const char* what) { fuzz::check(ok, "prefs file fuzz", what); }

int64_t fixed_clock() { return 1798003800; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string path = "/data/prefs.dat";
  eng::FakeFiles files;
  files.put(path, bytes);
  eng::Log log;
  auto opened = eng::FilePrefs::open("/data", "prefs.dat", log, files, fixed_clock);
  expect(opened.store && !opened.in_memory, "an unreadable file took the store off the disk");
  if (!opened.kept_aside.empty()) {
    expect(files.content(opened.kept_aside) == bytes, "the kept-aside copy differs from the file");
    expect(opened.store->entries() == eng::FilePrefs::salvage(bytes).entries,
           "a file that did not load gave other values than those that still parse");
  } else {
    expect(log.recorded().empty(), "a file that loaded logged a complaint");
  }
  const auto loaded = opened.store->entries();
  opened.store->set("coins", 200);
  expect(opened.store->save(), "saving failed");
  eng::Log quiet;
  auto again = eng::FilePrefs::open("/data", "prefs.dat", quiet, files, fixed_clock);
  expect(again.kept_aside.empty() && quiet.recorded().empty(), "a saved file does not load");
  auto expected = loaded;
  expected["coins"] = 200;
  expect(again.store->entries() == expected, "save then load changed the values");
  return 0;
}
