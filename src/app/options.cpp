#include "app/options.h"

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <sys/stat.h>

#include "platform/text/log_text.h"
#include "services/get_data.h"

#ifndef WORDGAME_SOURCE_ASSETS
#define WORDGAME_SOURCE_ASSETS ""
#endif

namespace app {

namespace {
bool is_dir(const std::string& p) {
  struct stat st {};
  return !p.empty() && stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
}  // namespace

std::string usage() {
  return "usage: wordgame [--headless] [--data-dir DIR] [--seed N] [--script FILE] [--assets DIR] [--debug-mode]\n"
         "                [--window WxH] [--play] [--realtime] [--timing] [--levels-dir DIR] [--scene game|grid]\n"
         "                [--dev-overlay] [--dict-host HOST[:PORT]]\n";
}

bool parse_options(int argc, char** argv, Options& out, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    auto value = [&](std::string& dst) {
      if (i + 1 >= argc) {
        error = std::string(a) + " needs a value";
        return false;
      }
      dst = argv[++i];
      return true;
    };
    if (a == "--headless") {
      out.headless = true;
    } else if (a == "--debug-mode") {
      out.debug_mode = true;
    } else if (a == "--play") {
      out.play_after_script = true;
    } else if (a == "--realtime") {
      out.realtime = true;
    } else if (a == "--timing") {
      out.timing = true;
    } else if (a == "--dev-overlay") {
      out.dev_overlay = true;
    } else if (a == "--levels-dir") {
      if (!value(out.levels_dir)) return false;
    } else if (a == "--scene") {
      if (!value(out.scene)) return false;
      if (out.scene != game::GameOptions::kGameScene && out.scene != game::GameOptions::kGridScene) {
        error = "--scene takes game or grid";
        return false;
      }
    } else if (a == "--window") {
      std::string s;
      if (!value(s)) return false;
      auto x = s.find('x');
      int w = 0, h = 0;
      bool ok = x != std::string::npos;
      if (ok) {
        auto r1 = std::from_chars(s.data(), s.data() + x, w);
        auto r2 = std::from_chars(s.data() + x + 1, s.data() + s.size(), h);
        ok = r1.ec == std::errc() && r1.ptr == s.data() + x && r2.ec == std::errc() && r2.ptr == s.data() + s.size() &&
             w >= 90 && h >= 160 && w <= 8192 && h <= 8192;
      }
      if (!ok) {
        error = "--window takes WIDTHxHEIGHT, for example 540x960";
        return false;
      }
      out.window_width = w;
      out.window_height = h;
    } else if (a == "--help" || a == "-h") {
      out.help = true;
    } else if (a == "--data-dir") {
      if (!value(out.data_dir)) return false;
    } else if (a == "--dict-host") {
      if (!value(out.dict_host)) return false;
      if (!game::valid_dict_host(out.dict_host)) {
        error = "--dict-host takes HOST or HOST:PORT (letters, digits, dots, dashes; a port from 1 to 65535)";
        return false;
      }
    } else if (a == "--script") {
      if (!value(out.script)) return false;
    } else if (a == "--assets") {
      if (!value(out.assets_dir)) return false;
    } else if (a == "--seed") {
      std::string s;
      if (!value(s)) return false;
      auto r = std::from_chars(s.data(), s.data() + s.size(), out.seed);
      if (r.ec != std::errc() || r.ptr != s.data() + s.size()) {
        error = "--seed takes a whole number";
        return false;
      }
      out.seed_given = true;
    } else {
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
  if (!opts.dict_host.empty()) g.services.dict_host = opts.dict_host;
  g.assets_dir = opts.assets_dir.empty() ? find_assets_dir(nullptr) : opts.assets_dir;
  return g;
}

bool open_script(const Options& opts, std::ifstream& file) {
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

std::string find_assets_dir(const char* argv0) {
  if (is_dir("assets/levels")) return "assets";
  std::string exe = argv0 ? argv0 : "";
  auto slash = exe.rfind('/');
  if (slash != std::string::npos) {
    std::string up = exe.substr(0, slash) + "/../assets";
    if (is_dir(up + "/levels")) return up;
  }
  return WORDGAME_SOURCE_ASSETS;
}

}  // namespace app
