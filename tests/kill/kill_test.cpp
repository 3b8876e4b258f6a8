// The kill test: the game on one data folder, killed with SIGKILL at random moments while it saves,
// over and over. After every kill the next launch must load either the store of the last save that
// finished or that of the save under way, never a mix of the two, and must never meet a file that
// does not load (that would be kept aside, and the player's progress lost with it).
//
//   kill_test [KILLS] [SEED]      (defaults 200 and 1)
//
// Each save of generation g writes every key below as a value derived from g, so a loaded store
// tells its generation and whether all its keys came from one save. The child reports each save
// that returned through a pipe; the parent kills it a random few hundred microseconds after a report.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "flow/pref_keys.h"
#include "platform/core/log.h"
#include "platform/prefs/file_prefs.h"
#include "scene/game_host.h"

namespace {

namespace keys = game::keys;
const char* const kGenerationKeys[] = {keys::coins, keys::lev, keys::power_dice, keys::power_fire,
                                       keys::power_rocket, keys::power_hint};

int32_t value_for(const char* key, int32_t generation) {
  return generation * 7 + static_cast<int32_t>(std::string(key).size());
}

// The generation a store's coin balance was written by.
int32_t generation_of(int32_t coins) { return (coins - value_for(keys::coins, 0)) / 7; }

// The child: a launch of the game on `dir`, then saves of generations after the loaded one until
// it is killed. Reports each finished generation as 4 bytes on `report`.
[[noreturn]] void saver(const std::string& dir, int report) {
  game::GameOptions o;
  o.data_dir = dir;
  game::GameHost host(o);
  eng::PrefStore& prefs = host.prefs();
  int32_t g = generation_of(prefs.get(keys::coins));
  for (;;) {
    ++g;
    for (const char* k : kGenerationKeys) prefs.set(k, value_for(k, g));
    if (prefs.save() && ::write(report, &g, sizeof g) != sizeof g) std::_Exit(3);
  }
}

struct Loaded {
  bool ok = false;
  int32_t generation = -1;
  std::string problem;
};

// The next launch's view of the store, through the game's own loader.
Loaded load(const std::string& dir) {
  eng::Log log;
  auto opened = eng::FilePrefs::open(dir, game::GameHost::kPrefsFile, log);
  Loaded r;
  if (!opened.kept_aside.empty() || opened.in_memory) {
    r.problem = log.recorded().empty() ? "the store did not open" : log.recorded().front();
    return r;
  }
  if (!opened.store->has(keys::coins)) {
    r.ok = true;  // killed before the first save finished: the first-run store or none
    return r;
  }
  const int32_t g = generation_of(opened.store->get(keys::coins));
  for (const char* k : kGenerationKeys) {
    if (opened.store->get(k) != value_for(k, g)) {
      r.problem = std::string("a mix of saves: ") + k + " does not belong to generation " + std::to_string(g);
      return r;
    }
  }
  r.ok = true;
  r.generation = g;
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  const int kills = argc > 1 ? std::atoi(argv[1]) : 200;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1u;
  std::mt19937 random(seed);
  std::string pattern = (std::filesystem::temp_directory_path() / "wordgame-kill-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return 2;
  const std::string dir = pattern;
  int failures = 0, reloads = 0;
  int32_t finished = -1;  // the last generation a save finished with, -1 before any
  for (int k = 0; k < kills && failures == 0; ++k) {
    int pipe_fd[2];
    if (::pipe(pipe_fd) != 0) return 2;
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(pipe_fd[0]);
      saver(dir, pipe_fd[1]);
    }
    ::close(pipe_fd[1]);
    // Let the child launch and finish a save or a few, then kill it part-way through another.
    int32_t g;
    const int wanted = 1 + static_cast<int>(random() % 3);
    for (int n = 0; n < wanted && ::read(pipe_fd[0], &g, sizeof g) == sizeof g; ++n) finished = g;
    ::usleep(static_cast<useconds_t>(random() % 1500));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    while (::read(pipe_fd[0], &g, sizeof g) == sizeof g) finished = g;
    ::close(pipe_fd[0]);

    const Loaded now = load(dir);
    ++reloads;
    if (!now.ok) {
      std::fprintf(stderr, "kill %d: %s\n", k + 1, now.problem.c_str());
      ++failures;
    } else if (now.generation != finished && now.generation != finished + 1) {
      std::fprintf(stderr, "kill %d: loaded generation %d, the last finished save was %d\n", k + 1,
                   now.generation, finished);
      ++failures;
    } else {
      finished = now.generation;
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::printf("kill test: %d kills, %d reloads, %d failures\n", reloads, reloads, failures);
  return failures == 0 ? 0 : 1;
}
