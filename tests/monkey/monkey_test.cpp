// The monkey: a seeded random walk of pointer events, taps on every named control, frames, words
// spelled on the wheel, restarts and odd preference values, over the real scene. After each step
// the game must still hold together: `state` parses, the word counter reads found/total with
// 0 <= found <= total, no object is both pending removal and findable, and the stored coin balance
// (as the game reads it) is what the wallet was told since the last known balance.
//
// MONKEY_EVENTS (default 3000) and MONKEY_SEED (default 1) set the walk; scripts/monkey.sh runs a
// long one.
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "flow/stored_values.h"
#include "platform/ui/button.h"
#include "scene/game_fixture.h"

namespace {

using scene_test::Game;

long env_number(const char* name, long fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

// Calls `f` on every object below the scene's roots, depth first; `f` says whether to go on into
// the object's children.
template <class F>
void walk(eng::Scene& s, F&& f) {
  std::function<void(eng::ObjectId)> visit = [&](eng::ObjectId id) {
    const eng::GameObject* o = s.get(id);
    if (!o || !f(*o)) return;
    for (eng::ObjectId c : o->children()) visit(c);
  };
  for (eng::ObjectId r : s.roots()) visit(r);
}

class Monkey {
 public:
  explicit Monkey(unsigned seed) : random_(seed) { rebase(); }

  /// One random event; returns what it was, for the failure message.
  std::string step() {
    const int kind = pick(100);
    if (kind < 25) return pointer();
    if (kind < 55) return run("tap " + any_of(controls()));
    if (kind < 67) return run("frames " + std::to_string(1 + pick(90)));
    if (kind < 89) return spell();
    if (kind < 93) return drag();
    if (kind < 99) return odd_pref();
    const std::string r = run("restart");
    rebase();
    return r;
  }

  /// How far the walk went.
  std::string summary() {
    return "level " + std::to_string(g_.gui().PLayer_lev) + ", " + std::to_string(ok_) + " commands answered ok, " +
           std::to_string(words_) + " words found";
  }

  /// The checks after a step; empty when all hold.
  std::string broken() {
    const std::string state_line = g_.run("state");
    if (!nlohmann::json::accept(state_line)) return "state does not parse: " + state_line;
    const auto state = nlohmann::json::parse(state_line);
    if (std::string why = counter(state.value("counter", "")); !why.empty()) return why;
    if (std::string why = pending_but_findable(); !why.empty()) return why;
    const int64_t expected = base_coins_ + g_.gui().coins_told - told_at_base_;
    if (balance() != expected) {
      return "coins " + std::to_string(balance()) + ", the wallet was told " + std::to_string(expected);
    }
    return {};
  }

 private:
  int pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
  template <class T>
  T any_of(const std::vector<T>& v) {
    return v.empty() ? T() : v[static_cast<std::size_t>(pick(static_cast<int>(v.size())))];
  }

  std::string run(const std::string& command) {
    const std::string reply = g_.run(command);
    if (reply.rfind("ok", 0) == 0) ++ok_;
    EXPECT_FALSE(reply.empty() || reply.find('\n') != std::string::npos) << command << " -> " << reply;
    return command + " -> " + reply;
  }

  // The balance as the game reads it (an odd stored value through its range).
  int64_t balance() { return game::read_stored(g_.prefs(), game::keys::coins); }

  // The balance as it stands now becomes the known one (at start-up, after a restart or after the
  // monkey writes it itself).
  void rebase() {
    base_coins_ = balance();
    told_at_base_ = g_.gui().coins_told;
  }

  // Every active named object that takes a tap: buttons, and images that catch the pointer.
  std::vector<std::string> controls() {
    std::vector<std::string> names;
    walk(g_.scene(), [&](const eng::GameObject& o) {
      if (o.is_template() || o.pending_removal() || !o.active_in_hierarchy()) return false;
      const auto* img = o.get<eng::Image>();
      if (!o.name().empty() && (o.get<eng::Button>() || (img && img->raycast_target()))) names.push_back(o.name());
      return true;
    });
    return names;
  }

  std::string pointer() {
    const eng::Vec2 screen = g_.scene().camera().screen_size();
    const eng::Vec2 at{static_cast<float>(pick(static_cast<int>(screen.x) + 1)),
                       static_cast<float>(pick(static_cast<int>(screen.y) + 1))};
    using Phase = eng::PointerInput::Phase;
    const Phase phase = static_cast<Phase>(pick(3));
    g_.scene().input().push(phase, at);
    g_.frames(1);
    return "pointer " + std::to_string(static_cast<int>(phase)) + " at " + std::to_string(at.x) + "," +
           std::to_string(at.y);
  }

  // Mostly a word of the level, so the walk finishes levels; now and then one the level lacks.
  std::string spell() {
    std::vector<std::string> words = g_.data().word_list;
    if (words.empty() || pick(5) == 0) words = {"TEA", "ÇAY", "QQQ"};
    const std::size_t before = g_.data().word_list.size();
    const std::string r = run("spell " + any_of(words));
    g_.frames(20);  // the word's reset comes 0.2 s after it is accepted
    if (g_.data().word_list.size() < before) ++words_;
    return r;
  }

  std::string drag() {
    std::string line = "drag";
    for (int n = 1 + pick(5); n > 0; --n) line += " L_" + std::to_string(pick(8));
    return run(line);
  }

  std::string odd_pref() {
    static const char* const kKeys[] = {"coins", "lev", "lang", "music", "sounds", "power_dice",
                                        "power_fire", "power_rocket", "power_hint", "rate_us", "game_install"};
    // Far enough from the 32-bit limits that the walk's own coin and level changes cannot pass them.
    static const int32_t kValues[] = {-1000, -5, -1, 0, 1, 2, 3, 7, 15, 20, 99, 100000};
    const std::string key = kKeys[pick(static_cast<int>(std::size(kKeys)))];
    const std::string r = run("pref " + key + " " + std::to_string(kValues[pick(static_cast<int>(std::size(kValues)))]));
    if (key == "coins") rebase();
    return r;
  }

  static std::string counter(const std::string& text) {
    if (text.empty()) return {};
    int found = -1, total = -1;
    char rest = 0;
    if (std::sscanf(text.c_str(), "word:%d/%d%c", &found, &total, &rest) != 2) return "counter reads " + text;
    if (found < 0 || found > total) return "counter reads " + text;
    return {};
  }

  std::string pending_but_findable() {
    eng::Scene& s = g_.scene();
    std::string why;
    walk(s, [&](const eng::GameObject& o) {
      if (!why.empty()) return false;
      if (o.pending_removal() && (s.find(o.name()) == o.id() || s.find_any(o.name()) == o.id()))
        why = o.name() + " is pending removal and still found by its name";
      return true;
    });
    return why;
  }

  Game g_;
  std::mt19937 random_;
  int64_t base_coins_ = 0;
  int64_t told_at_base_ = 0;
  int ok_ = 0;
  int words_ = 0;
};

TEST(Monkey, RandomWalkKeepsTheGameWhole) {
  const long events = env_number("MONKEY_EVENTS", 3000);
  const auto seed = static_cast<unsigned>(env_number("MONKEY_SEED", 1));
  Monkey monkey(seed);
  std::vector<std::string> recent;  // the last events, for the failure message
  for (long n = 1; n <= events; ++n) {
    recent.push_back(monkey.step());
    if (recent.size() > 8) recent.erase(recent.begin());
    if (std::string why = monkey.broken(); !why.empty()) {
      std::string trail;
      for (const auto& e : recent) trail += "\n  " + e;
      FAIL() << "event " << n << " of seed " << seed << ": " << why << "; last events:" << trail;
    }
  }
  std::printf("monkey: %ld events, seed %u, 0 failures; %s\n", events, seed, monkey.summary().c_str());
}

}  // namespace
