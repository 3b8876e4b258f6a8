// Preference file costs: a whole save of 20 keys (temporary file, fsync, rename, folder fsync) on
// the real disk, and the encoding alone. The folder is made under $TMPDIR (default /tmp), so run
// it where that is a real disk: on tmpfs the flushes cost nothing.
#include <benchmark/benchmark.h>

#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/core/log.h"
#include "platform/prefs/file_prefs.h"

using namespace eng;

namespace {

FilePrefs::Entries twenty_keys() {
  FilePrefs::Entries e;
  const char* names[] = {"game_install", "lev", "coins", "lang", "music", "sounds", "power_dice",
                         "power_fire", "power_rocket", "power_hint"};
  int i = 0;
  for (const char* n : names) {
    e[n] = 100 * i - 350;
    e[std::string(n) + "_seen"] = ++i;
  }
  return e;
}

std::string make_folder() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/prefs_bench_XXXXXX";
  return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

void remove_folder(const std::string& dir) {
  if (DIR* d = ::opendir(dir.c_str())) {
    while (dirent* e = ::readdir(d)) {
      std::string name = e->d_name;
      if (name != "." && name != "..") ::unlink((dir + "/" + name).c_str());
    }
    ::closedir(d);
  }
  ::rmdir(dir.c_str());
}

void BM_SaveTwentyKeysWithFlushes(benchmark::State& state) {
  const std::string dir = make_folder();
  if (dir.empty()) {
    state.SkipWithError("cannot make a folder");
    return;
  }
  Log log;
  auto opened = FilePrefs::open(dir, "prefs.txt", log);
  if (opened.in_memory) {
    state.SkipWithError("folder not writable");
    remove_folder(dir);
    return;
  }
  PrefStore& prefs = *opened.store;
  for (const auto& [k, v] : twenty_keys()) prefs.set(k, v);
  int32_t coins = 0;
  for (auto _ : state) {
    prefs.set("coins", ++coins);  // each save writes different bytes, as in play
    if (!prefs.save()) {
      state.SkipWithError("save failed");
      break;
    }
  }
  remove_folder(dir);
}
BENCHMARK(BM_SaveTwentyKeysWithFlushes)->UseRealTime()->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_EncodeTwentyKeys(benchmark::State& state) {
  const FilePrefs::Entries entries = twenty_keys();
  for (auto _ : state) benchmark::DoNotOptimize(FilePrefs::encode(entries));
}
BENCHMARK(BM_EncodeTwentyKeys)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
