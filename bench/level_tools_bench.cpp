// The developer's level tools on data of the shipped size.
//   BM_ConvertLevels: get_data_from_words_file3 on a folder of 5000 numbered words and 1500
//     level files of the English list's shape (words replaced by their numbers).
//   BM_ReloadLevelLists: Auto_levels' reload of both shipped lists from a data folder, every
//     record checked as a level build checks it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "bench_assets.h"
#include "board/auto_levels.h"
#include "board/lev_word.h"
#include "board/tools/data_files.h"
#include "scene/game_host.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary so the bytes come through unchanged. A file that cannot be opened gives an empty
// string, not an error.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A temporary folder that lives as long as the object. Declare it before whatever works in it, as
// both benchmarks do, so that it is destroyed last.
struct Folder {
  std::string path;
  Folder() {
    // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
    // string.
    std::string pattern = (fs::temp_directory_path() / "wordgame-bench-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~Folder() { fs::remove_all(path); }
};

// A designer's folder: the English list's first 1500 records with each word numbered.
void make_level_folder(const std::string& dir) {
  std::map<std::string, int> number;
  std::string words;
  fs::create_directories(dir + "/levels");
  std::istringstream list(read_file(bench::assets_dir() + "/levels/en.txt"));
  std::string line;
  // Stops early when the list has fewer than 1500 lines.
  for (int k = 0; k < 1500 && std::getline(list, line); ++k) {
    board::lev_word rec = *board::parse_lev_word(line).record;
    for (auto* entries : {&rec.a, &rec.d})
      for (std::string& e : *entries) {
        auto f = board::split_plain(e, ',');
        // The size is read before the insertion, so numbers start at 1 in order of first
        // appearance; a repeated word keeps its first number and is not added to words again.
        auto [it, fresh] = number.emplace(f[0], static_cast<int>(number.size()) + 1);
        if (fresh) {
          if (!words.empty()) words += ':';
          words += std::to_string(it->second);
          words += ':';
          words += f[0];
        }
        // With CAT and then DOG as the first two words, "CAT,0,2" becomes "1,0,2" and words grows
        // to "1:CAT:2:DOG".
        e = std::to_string(it->second) + "," + f[1] + "," + f[2];
      }
    // Files are named by bare index from 0, without an extension.
    std::ofstream(dir + "/levels/" + std::to_string(k), std::ios::binary) << board::write_lev_word(rec);
  }
  std::ofstream(dir + "/words.txt", std::ios::binary) << words;
}

void BM_ConvertLevels(benchmark::State& state) {
  Folder folder;
  make_level_folder(folder.path);
  eng::Log log;
  for (auto _ : state) {
    levels::DataFileTools tools(folder.path, log);
    if (!tools.get_data_from_words_file3(1500)) state.SkipWithError("the conversion stopped");
    state.PauseTiming();
    // Each pass starts with no all_levels.txt left by the last one; the removal is not timed.
    fs::remove(folder.path + "/all_levels.txt");
    state.ResumeTiming();
  }
  state.counters["levels"] = 1500;
}
BENCHMARK(BM_ConvertLevels)->Unit(benchmark::kMillisecond);

void BM_ReloadLevelLists(benchmark::State& state) {
  Folder folder;
  for (const board::LanguageRow& row : board::kLanguages) {
    const std::string code(row.code);
    fs::create_directories(folder.path + "/" + code);
    // Each list takes the same file name, so the language code's subfolder keeps them apart.
    fs::copy_file(bench::assets_dir() + "/levels/" + std::string(row.level_list), folder.path + "/" + code + "/all_levels.txt");
  }
  game::GameOptions o;
  o.assets_dir = bench::assets_dir();
  game::GameHost host(o);
  auto* lists = host.scene().component<game::Auto_levels>(host.roots().main_camera);
  // The host is built on the source tree's assets; only the reloads read the temporary copies.
  lists->levels_folder = folder.path;
  for (auto _ : state) {
    if (!lists->reload_lists().ok) state.SkipWithError("the reload was refused");
    state.PauseTiming();
    // Emptied between passes, untimed, so messages do not pile up over the run.
    host.scene().log().clear();
    state.ResumeTiming();
  }
  std::size_t records = 0;
  for (const board::LanguageRow& row : board::kLanguages) records += lists->list_of(row.id).size();
  state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(BM_ReloadLevelLists)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
