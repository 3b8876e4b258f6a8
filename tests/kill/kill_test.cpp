// The kill test: the game killed with SIGKILL at random moments while it saves, over and over.
//
//   kill_test [KILLS] [SEED]      (defaults 200 and 1)
//
// Three parts, KILLS kills each:
// - Saves: the game on one data folder saving over and over. After every kill the next launch
//   must load either the store of the last save that finished or that of the save under way,
//   never a mix of the two, and must never meet a file that does not load (that would be kept
//   aside, and the player's progress lost with it). Each save of generation g writes every key
//   below as a value derived from g, so a loaded store tells its generation and whether all its
//   keys came from one save. The child reports each save that returned through a pipe; the
//   parent kills it a random few hundred microseconds after a report.
// - Start-up repair: a launch on a damaged preference file, killed at any instant of its
//   repair. The next launches must keep every record that still parses.
// - Moments: the whole game on a fresh folder, killed part-way through one thing a player does
//   (a purchase from the payment sheet, the redelivery of a payment never acknowledged, a wheel
//   spin, a power's use, a rewarded advert, a level's end and pay). The next launches must find
//   the old state or the new one: never paid twice, never lost.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include <fstream>
#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/read_data.h"
#include "flow/pref_keys.h"
#include "platform/console/console.h"
#include "platform/core/log.h"
#include "platform/prefs/file_prefs.h"
#include "platform/services/local_ad_network.h"
#include "platform/services/local_store.h"
#include "platform/time/wait.h"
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

// Part one: the raw saves.
int kill_during_saves(int kills, std::mt19937& random) {
  std::string pattern = (std::filesystem::temp_directory_path() / "wordgame-kill-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return 1;
  const std::string dir = pattern;
  int failures = 0;
  int32_t finished = -1;  // the last generation a save finished with, -1 before any
  for (int k = 0; k < kills && failures == 0; ++k) {
    int pipe_fd[2];
    if (::pipe(pipe_fd) != 0) return 1;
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
    if (!now.ok) {
      std::fprintf(stderr, "saves, kill %d: %s\n", k + 1, now.problem.c_str());
      ++failures;
    } else if (now.generation != finished && now.generation != finished + 1) {
      std::fprintf(stderr, "saves, kill %d: loaded generation %d, the last finished save was %d\n", k + 1,
                   now.generation, finished);
      ++failures;
    } else {
      finished = now.generation;
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::printf("kill test, saves: %d kills, %d failures\n", kills, failures);
  return failures;
}

// Part two: start-ups on a damaged store, killed at any instant of the repair. The next launch
// must load every record of the damaged file that still parses (or the good second generation,
// as an uninterrupted start-up does), and the launch after it must find a file that loads.

// A damaged preference file of `records` records: one record's value is garbled, so the
// checksum fails and that record alone is lost.
std::string damaged_store(int records) {
  eng::FilePrefs::Entries e;
  e[keys::coins] = 4321;
  e[keys::lev] = 57;
  e[keys::game_install] = 1;
  for (int i = 0; i < records; ++i) e[std::string(keys::txn_prefix) + "local-" + std::to_string(i)] = 1;
  std::string bytes = eng::FilePrefs::encode(e);
  const std::size_t at = bytes.find("local-" + std::to_string(records / 2) + " 1\n");
  bytes[bytes.find(" 1\n", at) + 1] = 'x';
  return bytes;
}

struct RepairCase {
  const char* name;
  bool damaged_previous;  // else a good one
  bool with_previous;
};

int kill_during_repair(int kills, std::mt19937& random) {
  const RepairCase cases[] = {{"damaged alone", false, false},
                              {"both generations damaged", true, true},
                              {"damaged over a good second generation", false, true}};
  const std::string damaged = damaged_store(3000);
  const std::string good_previous = eng::FilePrefs::encode({{keys::coins, 300}, {keys::lev, 11}});
  int failures = 0, found_damaged = 0, found_repaired = 0;
  long span = 0;  // microseconds of one start-up, from a first run
  for (int k = 0; k <= kills && failures == 0; ++k) {
    const RepairCase& c = cases[static_cast<std::size_t>(k) % std::size(cases)];
    std::string pattern = (std::filesystem::temp_directory_path() / "wordgame-kill-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return 1;
    const std::string dir = pattern;
    const std::string file = dir + "/" + game::GameHost::kPrefsFile;
    std::ofstream(file, std::ios::binary) << damaged;
    if (c.with_previous)
      std::ofstream(file + ".prev", std::ios::binary) << (c.damaged_previous ? std::string("not ours") : good_previous);
    // What an uninterrupted start-up loads, through the game's own rules.
    eng::FilePrefs::Entries expected;
    if (c.with_previous && !c.damaged_previous)
      expected = eng::FilePrefs::decode(good_previous).entries;
    else
      expected = eng::FilePrefs::salvage(damaged).entries;

    int pipe_fd[2];
    if (::pipe(pipe_fd) != 0) return 1;
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(pipe_fd[0]);
      eng::Log log;
      const char go = 'g', done = 'd';
      if (::write(pipe_fd[1], &go, 1) != 1) std::_Exit(3);
      auto opened = eng::FilePrefs::open(dir, game::GameHost::kPrefsFile, log);
      if (::write(pipe_fd[1], &done, 1) != 1) std::_Exit(3);
      for (;;) ::pause();
    }
    ::close(pipe_fd[1]);
    char ch = 0;
    const bool started = ::read(pipe_fd[0], &ch, 1) == 1;
    if (k == 0) {
      const auto t0 = std::chrono::steady_clock::now();
      const bool finished = started && ::read(pipe_fd[0], &ch, 1) == 1;
      span = finished ? static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(
                                              std::chrono::steady_clock::now() - t0)
                                              .count()) +
                            1
                      : 1;
    } else {
      ::usleep(static_cast<useconds_t>(random() % static_cast<unsigned long>(span + span / 5 + 1)));
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipe_fd[0]);

    std::string problem;
    if (!started) problem = "the child stopped before its start-up";
    // What the kill left: the damaged file still there, or the repaired one.
    std::ifstream left(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(left)), {});
    if (k > 0) ++(eng::FilePrefs::decode(bytes).ok ? found_repaired : found_damaged);
    eng::Log first, second;
    if (problem.empty() && eng::FilePrefs::open(dir, game::GameHost::kPrefsFile, first).store->entries() != expected)
      problem = "the launch after the kill lost records";
    auto again = eng::FilePrefs::open(dir, game::GameHost::kPrefsFile, second);
    if (problem.empty() && again.store->entries() != expected) problem = "the second launch lost records";
    if (problem.empty() && !second.recorded().empty()) problem = "still damaged: " + second.recorded().front();
    if (!problem.empty()) {
      std::fprintf(stderr, "start-up repair (%s), kill %d: %s\n", c.name, k, problem.c_str());
      ++failures;
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::printf("kill test, start-up repair (%ld us): %d kills, %d failures; %d found the damaged files, %d the repaired one\n",
              span, kills, failures, found_damaged, found_repaired);
  return failures;
}

// Part three: moments of play.

constexpr int32_t kCoins = 1000;  // the balance every moment starts from
constexpr int kStoreInit = eng::LocalStore::kInitFrames;

game::GameOptions options_for(const std::string& dir) {
  game::GameOptions o;
  o.data_dir = dir;
  o.assets_dir = WORDGAME_TEST_ASSETS;
  o.services.android_interstitial.clear();  // no advert over the next level
  return o;
}

// What a launch finds, after the store had the time to deliver what it still holds.
struct Found {
  int32_t coins = 0, lev = 0;
  int32_t powers[4] = {};
  int unacknowledged = 0;
  int revealed = 0;  // cells of the kept level record revealed
  std::vector<std::string> kept_aside;  // log lines of files that did not load
};

const char* const kPowerKeys[] = {game::keys::power_dice, game::keys::power_fire, game::keys::power_rocket,
                                  game::keys::power_hint};

Found relaunch(const std::string& dir) {
  game::GameHost host(options_for(dir));
  host.scene().step_frames(kStoreInit + 1);
  Found f;
  eng::PrefStore& p = host.prefs();
  f.coins = p.get(game::keys::coins);
  f.lev = p.get(game::keys::lev);
  for (int i = 0; i < 4; ++i) f.powers[i] = p.get(kPowerKeys[i]);
  f.unacknowledged = host.state()["store"]["unacknowledged"].get<int>();
  if (p.get(game::keys::play_lev) != 0)
    for (int k = 0; k < 5; ++k)
      f.revealed += __builtin_popcount(static_cast<uint32_t>(p.get(game::keys::play_cells_prefix + std::to_string(k))));
  for (const std::string& line : host.log().recorded())
    if (line.find("does not load") != std::string::npos || line.find("cannot read") != std::string::npos)
      f.kept_aside.push_back(line);
  return f;
}

int frames_of(float seconds) { return static_cast<int>(eng::wait_frames(seconds)); }

struct Moment {
  const char* name;
  /// Brings the game to the moment, before any of its saves.
  std::function<void(game::GameHost&, eng::Console&)> prepare;
  /// The moment itself, in which the child is killed.
  std::function<void(game::GameHost&, eng::Console&)> act;
  /// What the launches after the kill found (`f` once, `again` at the launch after): empty
  /// when it is the old state or the new one, else what is wrong.
  std::function<std::string(const Found& f, const Found& again, const std::string& dir)> check;
};

void run(eng::Console& c, const std::string& line) {
  const std::string reply = c.execute(line);
  if (reply.rfind("error", 0) == 0) {
    std::fprintf(stderr, "%s: %s\n", line.c_str(), reply.c_str());
    std::_Exit(4);
  }
}

// The state every moment starts from: level 21 (every power unlocked), kCoins, two uses of each
// power, the language chosen, on the home screen.
void start_state(game::GameHost& host, eng::Console& c) {
  run(c, "pref lev 21");
  run(c, "pref coins " + std::to_string(kCoins));
  run(c, "pref lang 1");
  for (const char* k : kPowerKeys) run(c, std::string("pref ") + k + " 2");
  run(c, "restart");
  (void)host;
}

std::string expect(bool ok, const std::string& what) { return ok ? std::string() : what; }

std::string same_twice(const Found& f, const Found& again) {
  if (again.coins != f.coins || again.lev != f.lev) return "the launch after changed the balance or the level";
  return {};
}

std::string describe(const Found& f) {
  return "coins " + std::to_string(f.coins) + ", level " + std::to_string(f.lev) + ", powers " +
         std::to_string(f.powers[0]) + " " + std::to_string(f.powers[1]) + " " + std::to_string(f.powers[2]) + " " +
         std::to_string(f.powers[3]) + ", unacknowledged " + std::to_string(f.unacknowledged);
}

// Whether the local store's record or the preference file knows of a payment: then it must end
// up credited.
bool payment_known(const std::string& dir) {
  std::ifstream record(dir + "/" + eng::LocalStore::kFile);
  std::string bytes((std::istreambuf_iterator<char>(record)), {});
  if (bytes.find("\"transaction\"") != std::string::npos) return true;
  eng::Log quiet;
  auto opened = eng::FilePrefs::open(dir, game::GameHost::kPrefsFile, quiet);
  for (const auto& [k, v] : opened.store->entries())
    if (k.rfind(game::keys::txn_prefix, 0) == 0 && v == 1) return true;
  return false;
}

std::vector<Moment> moments() {
  std::vector<Moment> m;
  m.push_back({"purchase",
               [](game::GameHost& h, eng::Console& c) {
                 start_state(h, c);
                 run(c, "tap btn_store");
                 run(c, "frames " + std::to_string(kStoreInit));
                 run(c, "tap pack_1000");
               },
               [](game::GameHost&, eng::Console& c) { run(c, "tap btn_sheet_buy"); },
               [](const Found& f, const Found& again, const std::string&) {
                 if (f.coins != kCoins && f.coins != kCoins + 1000) return std::string("a balance of neither");
                 return same_twice(f, again);
               }});
  m.push_back({"redelivery",
               [](game::GameHost& h, eng::Console& c) {
                 start_state(h, c);
                 std::ofstream(h.options().data_dir + "/" + eng::LocalStore::kFile)
                     << R"({"next": 2, "unacknowledged": [{"product": "p_1000_coins", "transaction": "local-k-1"}]})";
                 run(c, "restart");
               },
               [](game::GameHost& h, eng::Console&) { h.scene().step_frames(kStoreInit + 1); },
               [](const Found& f, const Found& again, const std::string&) {
                 return f.coins == kCoins + 1000 && f.unacknowledged == 0 ? same_twice(f, again)
                                                                          : std::string("not credited exactly once");
               }});
  m.push_back({"spin",
               [](game::GameHost& h, eng::Console& c) {
                 start_state(h, c);
                 run(c, "tap btn_wheel");
               },
               [](game::GameHost& h, eng::Console& c) {
                 run(c, "tap btn_spin");
                 h.scene().step_frames(200);
               },
               [](const Found& f, const Found& again, const std::string&) {
                 int more = 0;
                 for (int p : f.powers) more += p - 2;
                 const bool old_state = f.coins == kCoins && more == 0;
                 const bool coins_prize = f.coins == kCoins - 50 + 20 && more == 0;
                 const bool power_prize = f.coins == kCoins - 50 && more == 1;
                 return old_state || coins_prize || power_prize ? same_twice(f, again)
                                                                : std::string("a spin charged without its prize");
               }});
  m.push_back({"power",
               [](game::GameHost& h, eng::Console& c) {
                 start_state(h, c);
                 run(c, "tap btn_play");
               },
               [](game::GameHost& h, eng::Console& c) {
                 run(c, "tap btn_power_3");
                 h.scene().step_frames(frames_of(2.5f));
               },
               [](const Found& f, const Found& again, const std::string&) {
                 // The hint's cell is in the save that spends the hint.
                 const bool ok = ((f.powers[3] == 2 && f.revealed == 0) || (f.powers[3] == 1 && f.revealed == 1)) &&
                                 f.coins == kCoins;
                 return ok ? same_twice(f, again) : std::string("a use lost, taken twice or saved without its cell");
               }});
  m.push_back({"advert",
               [](game::GameHost& h, eng::Console& c) {
                 start_state(h, c);
                 run(c, "tap btn_play");
                 run(c, "frames 30");
                 run(c, "tap btn_ads_offer");
                 run(c, "tap btn_watch_ad");
                 h.scene().step_frames(eng::LocalAdNetwork::kRewardFrames - 5);
               },
               [](game::GameHost& h, eng::Console&) { h.scene().step_frames(10); },
               [](const Found& f, const Found& again, const std::string&) {
                 return f.coins == kCoins || f.coins == kCoins + 100 ? same_twice(f, again)
                                                                     : std::string("the reward paid twice");
               }});
  m.push_back({"level end",
               [](game::GameHost& h, eng::Console& c) {
                 start_state(h, c);
                 run(c, "tap btn_play");
                 const auto* data = h.scene().component<game::read_Data>(h.roots().main_camera);
                 const std::vector<std::string> words = data->word_list;
                 for (const std::string& w : words) {
                   run(c, "spell " + w);
                   h.scene().step_frames(frames_of(1.2f));
                 }
               },
               [](game::GameHost& h, eng::Console& c) {
                 h.scene().step_frames(frames_of(1.5f));
                 run(c, "tap btn_next");
               },
               [](const Found& f, const Found& again, const std::string&) {
                 const bool old_state = f.coins == kCoins && f.lev == 21;
                 const bool new_state = f.coins > kCoins && f.lev == 22;
                 return old_state || new_state ? same_twice(f, again) : std::string("the pay and the level disagree");
               }});
  return m;
}

// Whether a launch found the moment's starting state untouched.
bool untouched(const Found& f) {
  for (int p : f.powers)
    if (p != 2) return false;
  return f.coins == kCoins && f.lev == 21;
}

int kill_during_moments(int kills, std::mt19937& random) {
  const std::vector<Moment> all = moments();
  std::vector<int> old_states(all.size()), new_states(all.size());
  int failures = 0;
  // The span of each moment (microseconds from its start to its end), from one run to its end:
  // the kills then fall anywhere inside it.
  std::vector<long> span(all.size(), 0);
  for (int k = 0; k < kills + static_cast<int>(all.size()) && failures == 0; ++k) {
    const bool calibrating = k < static_cast<int>(all.size());
    const std::size_t which = static_cast<std::size_t>(k) % all.size();
    const Moment& m = all[which];
    std::string pattern = (std::filesystem::temp_directory_path() / "wordgame-kill-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return 1;
    const std::string dir = pattern;
    int pipe_fd[2];
    if (::pipe(pipe_fd) != 0) return 1;
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(pipe_fd[0]);
      game::GameHost host(options_for(dir));
      eng::Console console(host);
      m.prepare(host, console);
      const char go = 'g';
      if (::write(pipe_fd[1], &go, 1) != 1) std::_Exit(3);
      m.act(host, console);
      const char done = 'd';
      if (::write(pipe_fd[1], &done, 1) != 1) std::_Exit(3);
      for (;;) ::pause();
    }
    ::close(pipe_fd[1]);
    char c = 0;
    const bool started = ::read(pipe_fd[0], &c, 1) == 1 && c == 'g';
    if (calibrating) {
      const auto t0 = std::chrono::steady_clock::now();
      const bool finished = started && ::read(pipe_fd[0], &c, 1) == 1 && c == 'd';
      span[which] = finished ? static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(
                                                     std::chrono::steady_clock::now() - t0)
                                                     .count()) +
                                   1
                             : 1;
    } else {
      ::usleep(static_cast<useconds_t>(static_cast<long>(random() % static_cast<unsigned long>(span[which] + span[which] / 5 + 1))));
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipe_fd[0]);
    std::string problem;
    if (!started) {
      problem = "the child stopped before the moment (status " + std::to_string(status) + ")";
    } else {
      const bool known = payment_known(dir);
      const Found f = relaunch(dir);
      const Found again = relaunch(dir);
      problem = m.check(f, again, dir);
      if (!calibrating) ++(untouched(f) ? old_states : new_states)[which];
      if (problem.empty() && known && f.coins < kCoins + 1000 && std::string(m.name) == "purchase")
        problem = "a payment the store took was never credited";
      if (problem.empty() && !f.kept_aside.empty()) problem = f.kept_aside.front();
      if (problem.empty() && (f.unacknowledged != 0 || again.unacknowledged != 0))
        problem = "a payment left unacknowledged";
      if (!problem.empty()) problem += " (" + describe(f) + ")";
    }
    if (!problem.empty()) {
      std::fprintf(stderr, "%s, kill %d: %s\n", m.name, k + 1, problem.c_str());
      ++failures;
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::printf("kill test, moments: %d kills, %d failures\n", kills, failures);
  for (std::size_t i = 0; i < all.size(); ++i)
    std::printf("  %s (%ld us): %d found the old state, %d the new one\n", all[i].name, span[i], old_states[i],
                new_states[i]);
  return failures;
}

}  // namespace

int main(int argc, char** argv) {
  const int kills = argc > 1 ? std::atoi(argv[1]) : 200;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1u;
  std::mt19937 random(seed);
  int failures = kill_during_saves(kills, random);
  if (failures == 0) failures = kill_during_repair(kills, random);
  if (failures == 0) failures = kill_during_moments(kills, random);
  return failures == 0 ? 0 : 1;
}
