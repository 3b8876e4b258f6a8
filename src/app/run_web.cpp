#include "app/run_web.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/window_host.h"
#include "platform/backends/desktop/openal_device.h"
#include "platform/backends/frame_pacer.h"
#include "platform/backends/web/browser_opener.h"
#include "platform/backends/web/fetch_web_client.h"
#include "platform/backends/web/frame_requests.h"
#include "platform/backends/web/local_storage.h"
#include "platform/backends/web/page_address.h"
#include "platform/backends/web/page_fetcher.h"
#include "platform/backends/web/web_audio.h"
#include "platform/backends/web/web_canvas.h"
#include "platform/console/console.h"
#include "platform/prefs/storage_prefs.h"
#include "platform/render/font_atlas.h"
#include "platform/render/gl_program.h"
#include "platform/render/gl_renderer.h"
#include "platform/ui/audio_clip.h"
#include "flow/pref_keys.h"
#include "flow/stored_values.h"
#include "meaning/meaning_shelf.h"
#include "scene/scene_builder.h"
#include "scene/theme.h"
#include "shipped/shipped_data.h"
#include "sound/clips.h"

// Whether another tab of this origin holds the page's lock on the stored progress (index.html).
// Names the page's own script reads are quoted, so the glue's minifier keeps them.
EM_JS(int, wg_open_elsewhere, (), {
  var page = window["wordgame"];
  return page && page["openElsewhere"] ? 1 : 0;
});
// Asks the page's service worker to fetch and keep a file of the page's (a path below the page),
// where there is one; nothing comes into the game.
EM_JS(void, wg_keep_offline, (const char* path), {
  var url = new URL(UTF8ToString(path), location.href).href;
  var workers = navigator["serviceWorker"];
  if (!workers) return;
  workers["ready"].then(function(registration) {
    if (registration["active"]) registration["active"]["postMessage"]({"keep": [url]});
  })["catch"](function() {});
});
// Whether the page's warm-up of the browser's GPU side is over (index.html): until it is, a WebGL
// context of the page's own would hold up the page's thread for as long as the warm-up has left.
EM_JS(int, wg_gpu_warm, (), {
  var page = window["wordgame"];
  return !page || page["gpuWarm"] !== false ? 1 : 0;
});
// The index of the page's data files, made at build time (scripts/pack_web_data.py), and the
// font cut to the game's glyphs (scripts/embed_bytes.py).
extern const char kShippedIndex[];
extern const unsigned char kPageFont[];
extern const unsigned long kPageFont_size;

namespace app {

namespace {

// The page reads no files: the game is told of no assets folder of its own.
constexpr const char* kAssets = "/assets";
// What the page says where the browser's WebGL cannot draw the game.
constexpr const char* kNoWebGL = "This game needs WebGL, and this browser does not offer it.";
// The local-storage key of the preference store.
constexpr const char* kPrefsKey = "wordgame.prefs";

// One game for the page's whole life (the page never ends it).
struct WebGame {
  eng::Log boot_log;
  eng::FontAtlas font;
  eng::Renderer renderer{font};
  eng::OpenAlDevice audio;
  eng::WebCanvas canvas;
  eng::LocalStorage storage;
  eng::FramePacer pacer;
  eng::FrameRequests frames{[this](double now) { tick(now); }};
  std::shared_ptr<eng::PageFetcher> fetcher = std::make_shared<eng::PageFetcher>();
  std::unique_ptr<game::ShippedData> shipped;  // fetched after the first frame
  // The meanings books, fetched at the first card (the service worker keeps the file ahead of it).
  std::shared_ptr<game::MeaningShelf> meanings = std::make_shared<game::MeaningShelf>(fetcher, "data/", boot_log);
  bool data_wanted = false;                    // set once the first frame is on screen
  bool meanings_wanted = false;                // the player's language's, kept ahead of a card
  bool gestured = false;                       // the player has pressed, touched or typed
  bool reading_scheduled = false;              // a task to read a dictionary's next slice is due
  std::unique_ptr<WindowHost> host;
  std::unique_ptr<eng::Console> console;
  double t0 = 0;
  std::string reply;
  // How long the start-up's work took (ms; the font's over all its tasks), told to the page with
  // its first frame.
  double font_ms = 0, font_slice_ms = 0, game_ms = 0;
  double drawing_ms = 0, context_ms = 0;  // the longest of the drawing's own tasks; the context's
  double shaders_asked = 0;               // when the shaders' build was asked for (s)

  // The sound clips still to be made ahead of play, a few parts a timer tick while the game is
  // idle, so that neither the first frame nor a frame of play waits for one (a clip not made
  // yet is made when first heard); `next_clip` indexes the one being made.
  std::vector<eng::ClipPtr> clips_to_make;
  std::size_t next_clip = 0;

  void tick(double now);
  /// Tells the shipped data which language and record the player is on, so their part comes
  /// first and a failed file is asked for again.
  void want_data();
  /// Has the service worker keep the meanings of the player's language ahead of a card, once the
  /// player has begun and the first data of play is here.
  void want_meanings();
  /// Hands the page's pointer changes and key presses to the scene, in the order they came.
  void forward_input();
};

WebGame* g_game = nullptr;

// The clips' parts made in one task (ms): a part (one note, up to about 8 ms) starts only
// within the first 2 ms, so that a phone four times slower still stays under 50 ms a task.
constexpr double kClipSliceMs = 2;

// While the game draws frames (an animation, a drag) the clips wait this long (ms) and look again:
// a note can take a phone's whole frame.
constexpr int kClipsWhileBusyMs = 250;

void make_clip_parts(void* user) {
  auto* g = static_cast<WebGame*>(user);
  if (g->host->busy()) {
    emscripten_set_timeout(make_clip_parts, kClipsWhileBusyMs, g);
    return;
  }
  const double began = eng::FrameRequests::now();
  while (g->next_clip < g->clips_to_make.size() && (eng::FrameRequests::now() - began) * 1000 < kClipSliceMs) {
    if (g->clips_to_make[g->next_clip]->make_part()) ++g->next_clip;
  }
  if (g->next_clip < g->clips_to_make.size()) {
    emscripten_set_timeout(make_clip_parts, 20, g);
  } else {
    g->clips_to_make = {};
  }
}

// The sound device, opened after the player's first gesture (browsers keep sound back until one;
// the music already begun comes in as the device does) once no finger is down: the browser takes
// tens of milliseconds to make its audio, which a drag begun by that gesture should not wait on.
constexpr int kAudioWhileHeldMs = 50;
void open_audio(void* user) {
  auto* g = static_cast<WebGame*>(user);
  if (g->canvas.pointer_held()) {
    emscripten_set_timeout(open_audio, kAudioWhileHeldMs, g);
    return;
  }
  g->audio.open(g->boot_log);
  if (!g->audio.is_open()) return;
  eng::resume_audio_on_first_gesture();
  g->host->attach_audio();
}

// The player's first gesture: the sound device opens, and the meanings are kept ahead of a card.
void first_gesture(void* user) {
  auto* g = static_cast<WebGame*>(user);
  g->gestured = true;
  g->want_meanings();
  open_audio(g);
}

void WebGame::want_data() {
  if (!data_wanted || !shipped) return;
  eng::PrefStore& prefs = host->game().prefs();
  const std::string_view code = game::ShippedData::code_of_stored(game::read_stored(prefs, game::keys::lang));
  const int32_t level = game::read_stored(prefs, game::keys::lev);
  shipped->want(code, level > 0 ? level - 1 : 0, eng::FrameRequests::now());
  want_meanings();
}

void WebGame::want_meanings() {
  if (meanings_wanted || !data_wanted || !gestured || !shipped) return;
  // The meanings file (megabytes) once the player has begun and what play needs first is here,
  // so it never holds that up nor weighs on a page only looked at.
  const int32_t lang = game::read_stored(host->game().prefs(), game::keys::lang);
  const game::ShippedData::Status here = shipped->status(game::ShippedData::code_of_stored(lang));
  if (here.parts_here > 0 && here.dictionary && here.daily) {
    meanings_wanted = true;
    // Fetched and kept by the service worker, off this thread: the megabytes come into the game
    // only at the first card (from the worker's copy), never in the middle of a drag.
    if (const std::string file = game::MeaningShelf::file_of(lang); !file.empty()) wg_keep_offline(("data/" + file).c_str());
  }
}

void WebGame::forward_input() {
  if (app::forward_input(canvas, host->scene())) pacer.wake();
}

void WebGame::tick(double now) {
  now -= t0;
  forward_input();
  want_data();
  bool redraw = false;
  if (canvas.take_needs_redraw()) {
    host->resize(canvas.framebuffer_size());
    redraw = true;
  }
  // Frames that are due run now (the last one drawn); then the next tick is asked for, or none
  // while the game is idle.
  for (int round = 0; round < 4; ++round) {
    eng::Scene& scene = host->scene();
    auto plan = pacer.plan(now, scene.frame(), host->busy(), scene.scheduler().next_due());
    if (plan.frames > 0) {
      host->advance(plan.frames);
      redraw = false;
      continue;
    }
    if (redraw) renderer.redraw(scene);
    if (plan.wait >= 0) frames.request(plan.wait);
    return;
  }
  frames.request(0);
}

// clang-format off
// The start-up's lengths in ms, for the page's measurements (window.wordgame.startupMs): the
// font's fields (all slices, and the longest), the game's longest launch task, the longest of the drawing's own tasks
// (the shaders and the font's texture; the first frame), and `context`, the task in which the
// browser made the WebGL context.
EM_JS(void, wg_page_ready, (double font, double font_slice, double game, double drawing, double context), {
  var call = Module["cwrap"]("wordgame_command", "string", ["string"]);
  var page = window["wordgame"] = window["wordgame"] || {};
  page["command"] = function(line) { return call(String(line)); };
  page["startupMs"] = {"font": font, "font_slice": font_slice, "game": game, "drawing": drawing, "context": context};
  page["ready"] = true;
  if (typeof page["onready"] === "function") page["onready"]();
});

// The browser's preferred languages, most preferred first, one a line, in a malloc'd UTF-8
// buffer (at most 300 characters: a few language tags).
EM_JS(char*, wg_page_languages, (), {
  var v = "";
  try {
    var langs = (navigator.languages && navigator.languages.length) ? navigator.languages : [navigator.language || ""];
    v = Array.prototype.join.call(langs, "\n").slice(0, 300);
  } catch (e) { v = ""; }
  var n = lengthBytesUTF8(v) + 1;
  var p = _malloc(n);
  stringToUTF8(v, p, n);
  return p;
});

EM_JS(void, wg_page_failed, (const char* message), {
  var page = window["wordgame"] = window["wordgame"] || {};
  page["error"] = UTF8ToString(message);
  if (typeof page["onerror"] === "function") page["onerror"](page["error"]);
});
// clang-format on

// Loads the page's font and lays out its glyphs; their fields are drawn by bake_font_step.
void begin_page_font(eng::FontAtlas& font, eng::Log& log) {
  if (!font.load_memory(std::vector<uint8_t>(kPageFont, kPageFont + kPageFont_size), log)) return;
  const std::u32string glyphs = eng::FontAtlas::game_glyph_set();
  font.begin_bake(glyphs);
  // The page's font is cut to the game's glyphs at build time; a glyph added since shows here.
  std::size_t missing = 0;
  for (char32_t cp : glyphs) missing += font.has(cp) ? 0 : 1;
  if (missing)
    log.line("font: the page's font lacks " + std::to_string(missing) + " of the game's " +
             std::to_string(glyphs.size()) + " glyphs (the build's glyph list is behind)");
}

// The start-up runs as short tasks of the page, so that the browser can paint and answer
// between them: the font's fields a few at a time, then the game, then the canvas and the first
// frame.
void start_game(void* user);
void launch_game_step(void* user);
void start_drawing(void* user);
void finish_shaders(void* user);
void draw_first_frame(void* user);

// One task's share of the font's fields: glyphs until kFontSliceMs has passed (short enough that
// a phone four times slower still stays under 50 ms a task).
constexpr double kFontSliceMs = 10;
void bake_font_step(void* user) {
  auto* game = static_cast<WebGame*>(user);
  const double began = eng::FrameRequests::now();
  bool done = false;
  while (!(done = game->font.bake_step(2)) && (eng::FrameRequests::now() - began) * 1000 < kFontSliceMs) {
  }
  const double slice = (eng::FrameRequests::now() - began) * 1000;
  game->font_ms += slice;
  game->font_slice_ms = std::max(game->font_slice_ms, slice);
  emscripten_set_timeout(done ? start_game : bake_font_step, 0, game);
}

// Words of a bonus dictionary read in one task (about 2 ms here; a phone four times slower
// stays well under 50 ms).
constexpr int32_t kDictionarySliceWords = 4000;

void read_dictionary_slice(void* user) {
  auto* game = static_cast<WebGame*>(user);
  game->reading_scheduled = false;
  game->shipped->read_slice();  // the last slice calls on_change, which asks for no more
  if (game->shipped->reading() && !game->reading_scheduled) {
    game->reading_scheduled = true;
    emscripten_set_timeout(read_dictionary_slice, 0, game);
  }
}

void start_game(void* user) {
  auto* game = static_cast<WebGame*>(user);
  const double began = eng::FrameRequests::now();
  game::GameOptions options;
  options.assets_dir = kAssets;
  if (char* langs = wg_page_languages()) {
    std::string line;
    for (const char* p = langs;; ++p) {
      if (*p == '\n' || *p == '\0') {
        if (!line.empty()) options.device_languages.push_back(line);
        line.clear();
        if (*p == '\0') break;
      } else {
        line += *p;
      }
    }
    std::free(langs);
  }
  // "?seed=N" repeats a run (tests, replays); without it every load and restart seeds afresh.
  options.fixed_seed = false;
  if (const std::string seed = eng::page_query_value("seed"); !seed.empty()) {
    const auto r = std::from_chars(seed.data(), seed.data() + seed.size(), options.seed);
    if (r.ec == std::errc() && r.ptr == seed.data() + seed.size())
      options.fixed_seed = true;
    else
      game->boot_log.line("page: the address's seed is not a whole number; seeding from the browser's entropy");
  }
  // "?dict-host=HOST[:PORT]" turns the online dictionary probe on, as --dict-host does.
  options.services.dict_host = eng::page_query_value("dict-host");
  // A tab that finds the game open in another (the page's lock) reads the stored progress and
  // never writes it, so it cannot save over the tab that holds the lock.
  options.open_prefs = [game](eng::Log& log) {
    if (!wg_open_elsewhere()) return eng::StoragePrefs::open(game->storage, kPrefsKey, log);
    log.line("prefs: the game is open in another tab of this browser; this one plays without saving");
    return eng::StoragePrefs::load_only(game->storage, kPrefsKey, log);
  };
  options.store_area = &game->storage;
  std::string index_error;
  if (auto index = game::ShippedData::parse_index(kShippedIndex, &index_error)) {
    game->shipped = std::make_unique<game::ShippedData>(std::move(*index), *game->fetcher, game->boot_log);
    game->shipped->set_read_slice(kDictionarySliceWords);
    options.shipped = game->shipped.get();
  } else {
    game->boot_log.line("data: the page's index does not read (" + index_error + "); playing without levels");
  }
  game->meanings->on_arrival = [game] {
    game->pacer.wake();
    game->frames.request(0);
  };
  options.meanings = game->meanings;
  // The browser's outside services: its fetch for the web client, a new tab for addresses.
  auto services = [](eng::Services& services, eng::Log& log) {
    services.web = std::make_unique<eng::FetchWebClient>();
    services.opener = std::make_unique<eng::BrowserOpener>(log);
  };
  game->host = std::make_unique<WindowHost>(std::move(options), game->renderer, game->audio, services,
                                            WindowHost::Launch::kInSteps);
  game->game_ms = (eng::FrameRequests::now() - began) * 1000;
  emscripten_set_timeout(launch_game_step, 0, game);
}

// The game's launch, a step a task (the stores; the scene's build; its waking), then the console
// and the data's hand-over.
void launch_game_step(void* user) {
  auto* game = static_cast<WebGame*>(user);
  const double began = eng::FrameRequests::now();
  const bool launched = game->host->game().launch_step();
  game->game_ms = std::max(game->game_ms, (eng::FrameRequests::now() - began) * 1000);
  if (!launched) {
    emscripten_set_timeout(launch_game_step, 0, game);
    return;
  }
  game->console = std::make_unique<eng::Console>(*game->host);
  if (game->shipped) {
    game->shipped->on_change = [game] {
      // The scene of the moment (a restart builds a new one) takes what came. Nothing on screen
      // changes unless a held bonus word was judged: only then are frames asked for.
      if (game::take_shipped_data(game->host->scene(), game->host->game().roots(), *game->shipped)) {
        game->pacer.wake();
        game->frames.request(0);
      }
      game->want_meanings();
      // A dictionary that came is read in a slice a task.
      if (game->shipped->reading() && !game->reading_scheduled) {
        game->reading_scheduled = true;
        emscripten_set_timeout(read_dictionary_slice, 0, game);
      }
    };
  }
  emscripten_set_timeout(start_drawing, 0, game);
}

void start_drawing(void* user) {
  auto* game = static_cast<WebGame*>(user);
  // The WebGL context comes last: in a browser just started its GPU side may take a few hundred
  // milliseconds to be ready, and everything above needs none of it. The page warms it up from a
  // worker; the context is made once that is over (looked at every few ms: a few cheap tasks),
  // so that making it is quick and no task of this thread waits on the GPU side.
  if (!wg_gpu_warm()) {
    emscripten_set_timeout(start_drawing, 8, game);
    return;
  }
  const double began = eng::FrameRequests::now();
  if (!game->canvas.open(game->boot_log)) {
    wg_page_failed(kNoWebGL);
    return;
  }
  game->context_ms = (eng::FrameRequests::now() - began) * 1000;
  // The shaders are asked for at once and built by the GPU side while this thread waits in short
  // looks (where the context can tell when they are done), then finished with the font's texture
  // in a task of their own, and the first frame drawn in another.
  eng::use_parallel_shader_compile(game->canvas.parallel_shader_compile());
  game->renderer.set_window_keeps_frame(true);  // the canvas keeps its drawing buffer
  game->renderer.begin_init();
  game->shaders_asked = eng::FrameRequests::now();
  emscripten_set_timeout(finish_shaders, 0, game);
}

// Waits for the shaders in looks a few ms apart, at most kShaderWaitMs (then init waits); where
// the context cannot tell, the GPU side is given kShaderGraceMs to build them meanwhile.
constexpr double kShaderWaitMs = 1000, kShaderGraceMs = 40;
void finish_shaders(void* user) {
  auto* game = static_cast<WebGame*>(user);
  const double waited = (eng::FrameRequests::now() - game->shaders_asked) * 1000;
  const bool waiting = game->canvas.parallel_shader_compile() ? !game->renderer.programs_built() : waited < kShaderGraceMs;
  if (waiting && waited < kShaderWaitMs) {
    emscripten_set_timeout(finish_shaders, 4, game);
    return;
  }
  const double began = eng::FrameRequests::now();
  if (!game->renderer.init(game->boot_log)) {
    wg_page_failed(kNoWebGL);
    return;
  }
  game->drawing_ms = (eng::FrameRequests::now() - began) * 1000;
  emscripten_set_timeout(draw_first_frame, 0, game);
}

void draw_first_frame(void* user) {
  auto* game = static_cast<WebGame*>(user);
  const double began = eng::FrameRequests::now();
  game->renderer.set_clear_colors(theme::kLetterbox, theme::kBackgroundBottom);
  game->host->start_drawing(game->canvas.framebuffer_size());
  game->canvas.take_needs_redraw();
  game->canvas.listen([game] {
    // A hidden page runs no frames; shown again, its game time goes on from where it stopped.
    game->pacer.set_hidden(game->canvas.page_hidden());
    // Out of sight the page may be closed without a word: values a failed save left are tried now.
    if (game->canvas.page_hidden()) game->host->game().flush_saves();
    game->frames.request(0);
  });
  game->pacer.set_hidden(game->canvas.page_hidden());
  game->drawing_ms = std::max(game->drawing_ms, (eng::FrameRequests::now() - began) * 1000);
  wg_page_ready(game->font_ms, game->font_slice_ms, game->game_ms, game->drawing_ms, game->context_ms);
  game->frames.request(0);
  // After the first frame is on screen: the data, the sound clips made ahead in small parts,
  // and the sound device at the player's first gesture.
  emscripten_set_timeout(
      [](void* user) {
        auto* g = static_cast<WebGame*>(user);
        // The level lists, the dictionary and the daily list: the player's part first.
        g->data_wanted = true;
        g->want_data();
        eng::prepare_web_audio();
        eng::on_first_gesture(first_gesture, g);
        g->clips_to_make = game::make_game_clips().all();
        emscripten_set_timeout(make_clip_parts, 0, g);
      },
      0, game);
}

}  // namespace

int run_web() {
  auto* game = new WebGame;  // lives as long as the page
  g_game = game;
  game->t0 = eng::FrameRequests::now();
  game->boot_log.add_sink([](const std::string& line) { eng::Log::write_line(stderr, line); });
  begin_page_font(game->font, game->boot_log);
  game->font_ms = game->font_slice_ms = (eng::FrameRequests::now() - game->t0) * 1000;
  emscripten_set_timeout(bake_font_step, 0, game);
  return 0;
}

}  // namespace app

/// The page's console: one command line in, its reply line out (window.wordgame.command).
extern "C" EMSCRIPTEN_KEEPALIVE const char* wordgame_command(const char* line) {
  app::WebGame* game = app::g_game;
  if (!game || !game->console) return "error: the game is not running";
  // A command comes after whatever the player did before it (a drag released a moment ago).
  game->forward_input();
  game->reply = game->console->execute(line ? line : "");
  // The command may have run frames of its own: real-time frames count on from here, not from
  // where the page's clock had them (a pacer still awake would otherwise wait for that time).
  const bool hidden = game->pacer.hidden();
  game->pacer = eng::FramePacer{};
  game->pacer.set_hidden(hidden);
  // What the command changed is drawn by its frames; a press or a held pointer keeps them coming.
  game->frames.request(0);
  return game->reply.c_str();
}
