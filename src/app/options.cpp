/*
 * Turns the command line into an Options record, and that record into the settings a game is
 * launched with. parse_options looks each argument up in two tables, the flags that set a bool and
 * the options that consume the next argument, and stops at the first error. It fills in the
 * default data folder itself, so game_options expects a record that has been through it.
 * game_options then adds what depends on the machine: the assets folder and the device's language.
 */
#include "app/options.h"

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/text/log_text.h"
#include "services/get_data.h"

#ifndef WORDGAME_SOURCE_ASSETS
#define WORDGAME_SOURCE_ASSETS ""
#endif

namespace app {

namespace {
bool is_dir(const std::string& p) {
  // stat follows symbolic links, so a link to a folder counts as a folder; a path it cannot
  // examine counts as none.
  struct stat st {};
  return !p.empty() && stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
}  // namespace

std::string usage() {
  return "usage: wordgame [--headless] [--data-dir DIR] [--seed N] [--script FILE] [--assets DIR] [--debug-mode]\n"
         "                [--window WxH] [--play] [--realtime] [--timing] [--levels-dir DIR] [--scene game|grid]\n"
         "                [--dev-overlay] [--dict-host HOST[:PORT]]\n";
}

namespace {

// The options that take no value: each sets its field.
struct Flag {
  std::string_view name;
  // A pointer to member lets one loop in parse_options set a different field for each row.
  bool Options::*field;
};
constexpr Flag kFlags[] = {
    {"--headless", &Options::headless}, {"--debug-mode", &Options::debug_mode},
    {"--play", &Options::play_after_script}, {"--realtime", &Options::realtime},
    {"--timing", &Options::timing}, {"--dev-overlay", &Options::dev_overlay},
    {"--help", &Options::help}, {"-h", &Options::help},
};

// "WxH" within the sizes a window can take; false for anything else.
bool parse_window_size(const std::string& s, int& w, int& h) {
  // The first 'x' splits the text, and each number must use up its whole half: "540x960" gives 540
  // and 960, while "540x960px" fails on the leftover "px" and "540x" on its empty second half.
  auto x = s.find('x');
  if (x == std::string::npos) return false;
  auto r1 = std::from_chars(s.data(), s.data() + x, w);
  auto r2 = std::from_chars(s.data() + x + 1, s.data() + s.size(), h);
  return r1.ec == std::errc() && r1.ptr == s.data() + x && r2.ec == std::errc() && r2.ptr == s.data() + s.size() &&
         w >= 90 && h >= 160 && w <= 8192 && h <= 8192;
}

// The options that take a value: each stores its value and returns "" or the error to report.
struct Valued {
  std::string_view name;
  std::string (*apply)(const std::string& value, Options& out);
};
const Valued kValued[] = {
    {"--levels-dir", [](const std::string& v, Options& o) { return o.levels_dir = v, std::string(); }},
    {"--scene",
     [](const std::string& v, Options& o) {
       o.scene = v;
       const bool known = v == game::GameOptions::kGameScene || v == game::GameOptions::kGridScene;
       return known ? std::string() : std::string("--scene takes game or grid");
     }},
    {"--window",
     [](const std::string& v, Options& o) {
       // Parsed into locals, so a refused size leaves the window fields as they were.
       int w = 0, h = 0;
       if (!parse_window_size(v, w, h)) return std::string("--window takes WIDTHxHEIGHT, for example 540x960");
       o.window_width = w;
       o.window_height = h;
       return std::string();
     }},
    {"--data-dir", [](const std::string& v, Options& o) { return o.data_dir = v, std::string(); }},
    {"--dict-host",
     [](const std::string& v, Options& o) {
       o.dict_host = v;
       if (game::valid_dict_host(v)) return std::string();
       return std::string("--dict-host takes HOST or HOST:PORT (letters, digits, dots, dashes; a port from 1 to 65535)");
     }},
    {"--script", [](const std::string& v, Options& o) { return o.script = v, std::string(); }},
    {"--assets", [](const std::string& v, Options& o) { return o.assets_dir = v, std::string(); }},
    {"--seed",
     [](const std::string& v, Options& o) {
       // Reads unsigned decimal that must use up the whole value: "-1" is refused, "0x10" stops at
       // the 'x', and a number beyond 64 bits is out of range.
       auto r = std::from_chars(v.data(), v.data() + v.size(), o.seed);
       if (r.ec != std::errc() || r.ptr != v.data() + v.size()) return std::string("--seed takes a whole number");
       // Kept apart from the number, since a user may pass the default seed itself; game_options
       // turns this into fixed_seed.
       o.seed_given = true;
       return std::string();
     }},
};

}  // namespace

bool parse_options(int argc, char** argv, Options& out, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    bool known = false;
    for (const Flag& f : kFlags)
      if (a == f.name) out.*f.field = known = true;
    for (const Valued& v : kValued) {
      if (known || a != v.name) continue;
      if (i + 1 >= argc) {
        error = std::string(a) + " needs a value";
        return false;
      }
      // Takes the next argument whatever it looks like, so "--script --play" names a script called
      // "--play". An option given twice keeps its last value.
      error = v.apply(argv[++i], out);
      if (!error.empty()) return false;
      known = true;
    }
    if (!known) {
      error = "unknown option " + text::quoted(a);
      return false;
    }
  }
  if (out.data_dir.empty()) out.data_dir = default_data_dir();
  return true;
}

game::GameOptions game_options(const Options& opts) {
  game::GameOptions g;
  g.data_dir = opts.data_dir;
  g.seed = opts.seed;
  g.fixed_seed = opts.seed_given;  // without --seed, a new seed from the system at each launch
  g.debug_mode = opts.debug_mode;
  g.levels_dir = opts.levels_dir;
  g.scene = opts.scene;
  g.dev_overlay = opts.dev_overlay;
  // Without --dict-host the default that GameOptions came with stays in place.
  if (!opts.dict_host.empty()) g.services.dict_host = opts.dict_host;
  g.assets_dir = opts.assets_dir.empty() ? find_assets_dir() : opts.assets_dir;
  g.device_languages = device_languages();
  return g;
}

std::vector<std::string> device_languages() {
  // The language messages are shown in, as POSIX takes it: LC_ALL, else LC_MESSAGES, else LANG.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // A variable that is set but empty counts as unset: with LC_ALL="" and LANG=de_DE.UTF-8, the
    // result is the single entry "de_DE.UTF-8", passed on unparsed.
    if (const char* v = std::getenv(name); v && *v) return {v};
  }
  return {};
}

bool open_script(const Options& opts, std::ifstream& file) {
  // `file` stays closed here; run_headless checks the script name again and reads standard input
  // instead.
  if (opts.script.empty()) return true;
  file.open(opts.script);
  if (file) return true;
  std::cerr << "wordgame: cannot read the script " << opts.script << "\n";
  return false;
}

std::string default_data_dir() {
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/wordgame";
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/wordgame";
  return ".wordgame";
}

std::string binary_dir() {
  // The kernel's own link to the running file: argv[0] may be a bare name found on PATH.
  char path[4096];
  // readlink adds no terminating zero, so the string below is built from the returned length.
  const ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
  if (n <= 0) return {};
  const std::string exe(path, static_cast<std::size_t>(n));
  const auto slash = exe.rfind('/');
  return slash == std::string::npos ? std::string() : exe.substr(0, slash);
}

std::string find_assets_dir() {
  const std::string bin = binary_dir();
  if (!bin.empty()) {
    // Installed under a prefix: PREFIX/bin/wordgame and PREFIX/share/wordgame, whatever PREFIX is.
    if (is_dir(bin + "/../share/wordgame/levels")) return bin + "/../share/wordgame";
    // A build folder inside the source tree (build/wordgame and assets/).
    if (is_dir(bin + "/../assets/levels")) return bin + "/../assets";
  }
  // Relative to the current directory, so it is tried only after the places found from the binary.
  if (is_dir("assets/levels")) return "assets";
  return WORDGAME_SOURCE_ASSETS;
}

}  // namespace app
