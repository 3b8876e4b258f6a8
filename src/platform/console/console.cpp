/*
 * Turns one line of text into an action on the running scene and a text reply. `execute` cuts the
 * line into words, looks the first up in a fixed table and runs the handler found there; a word
 * not in the table goes to the host's `game_command`. Pointer commands project an object's world
 * position to the screen, push pointer changes into the scene's input and step frames through the
 * host so the game reacts. Queries walk the scene into JSON. Failures come back as replies
 * starting with "error: ", and the scene is fetched from the host anew by each command that uses
 * it.
 */
#include "platform/console/console.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/scene/game_object.h"
#include "platform/text/log_text.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace eng {

void ConsoleHost::advance(int64_t n) { scene().step_frames(n); }

namespace {

// Splits at spaces, tabs and carriage returns, so a line ending in "\r" parses like any other:
// "tap  A\r" gives "tap" and "A". There is no quoting, so a name containing a space cannot be
// passed as one argument.
Console::Words split_words(std::string_view line) {
  Console::Words out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
    // Trailing blanks leave j equal to i, and no empty word may be added: `execute` takes an empty
    // list to mean an empty command.
    if (j > i) out.emplace_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

// The whole word must be the number: "12x" stops at the x and fails, as do an empty word, a
// leading "+" and a value beyond 64 bits. On failure `out` may be left unset, so callers must test
// the result before reading it.
bool parse_int(const std::string& s, int64_t& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool parse_number(const std::string& s, double& out) {
  // from_chars for doubles is missing from older standard libraries; strtod with a full-match check.
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  // The end check refuses trailing text such as "1.5s"; the finite check refuses "inf", "nan" and
  // overflow such as "1e999", which strtod accepts.
  return end == s.c_str() + s.size() && std::isfinite(out);
}

nlohmann::json color_json(Color c) { return nlohmann::json::array({c.r, c.g, c.b, c.a}); }

nlohmann::json object_json(const Scene& scene, const GameObject& o, bool children) {
  nlohmann::json j;
  j["name"] = o.name();
  j["tag"] = o.tag();
  j["active"] = o.active_in_hierarchy();
  Vec3 p = o.position();
  j["position"] = {p.x, p.y, p.z};
  Vec2 s = scene.camera().world_to_screen(p);
  j["screen"] = {s.x, s.y};
  j["size"] = {o.size().x, o.size().y};
  if (takes_input(o)) {
    const Rect h = hit_rect(scene, o);  // where a finger reaches it, in screen pixels
    j["hit"] = {h.x0, h.y0, h.x1, h.y1};
  }
  j["scale"] = {o.local_scale().x, o.local_scale().y};  // of the size, with every ancestor's scale
  Vec3 r = o.euler();  // world rotation, degrees in [0, 360)
  j["rotation"] = {r.x, r.y, r.z};
  // Text is asked for first, so an object with both a Text and an Image reports only the text's
  // colour.
  if (const Text* t = o.get<Text>()) {
    j["text"] = t->text();
    if (t->drawn() != t->text()) j["drawn"] = t->drawn();  // in the player's language
    j["color"] = color_json(t->color());
  } else if (const Image* img = o.get<Image>()) {
    j["color"] = color_json(img->color());
  }
  if (children) {
    nlohmann::json kids = nlohmann::json::array();
    // Children are held as ids, so each is looked up again; one that no longer resolves or is
    // waiting for removal is left out.
    for (ObjectId c : o.children())
      if (const GameObject* co = scene.get(c))
        if (!co->pending_removal()) kids.push_back(object_json(scene, *co, true));
    j["children"] = std::move(kids);
  }
  return j;
}

}  // namespace

// An id that resolves gives a single object; a null or stale one falls through to an array of all
// roots. Templates and objects pending removal are skipped only in that array, not when `root`
// names one directly.
nlohmann::json Console::dump(const Scene& scene, ObjectId root, bool children) {
  if (const GameObject* o = scene.get(root)) return object_json(scene, *o, children);
  nlohmann::json all = nlohmann::json::array();
  for (ObjectId r : scene.roots())
    if (const GameObject* o = scene.get(r))
      if (!o->is_template() && !o->pending_removal()) all.push_back(object_json(scene, *o, children));
  return all;
}

std::string Console::frames_reply() {
  char time[48];
  std::snprintf(time, sizeof time, "%.6f", static_cast<double>(host_.scene().time()));
  return "ok frame=" + std::to_string(host_.scene().frame()) + " time=" + time;
}

// phase: 0 press, 1 move.
std::string Console::pointer_to(std::string_view name, int phase, std::string& error) {
  Scene& scene = host_.scene();
  // Failure is signalled by an empty return with `error` filled in. On success the change is only
  // pushed; stepping the frame that handles it is left to the caller.
  GameObject* o = scene.get(scene.find(name));
  if (!o) {
    error = "no active object named " + text::quoted(name);
    return {};
  }
  Vec2 at = scene.camera().world_to_screen(o->position());
  scene.input().push(phase == 0 ? PointerInput::Phase::Down : PointerInput::Phase::Move, at);
  return "ok";
}

namespace {

/// "NAME takes N argument(s)" when `w` has another number of arguments, else empty.
std::string arity_error(const Console::Words& w, std::size_t n) {
  // The count excludes the command word. `w` must hold at least that word or the unsigned
  // subtraction wraps; `execute` ensures it by refusing an empty line first.
  if (w.size() - 1 == n) return {};
  return "error: " + text::quoted(w[0]) + " takes " + std::to_string(n) + (n == 1 ? " argument" : " arguments");
}

std::string json_line(const nlohmann::json& j) {
  // The indent of -1 keeps the reply on one line. The replace handler turns invalid UTF-8 into the
  // replacement character, where the default would throw and lose the whole reply.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

struct Console::Command {
  std::string_view name;
  std::string (Console::*run)(const Words&);
};

// "press" and "move" share one handler, which tells them apart by the command word, so renaming
// either here means changing `press_or_move` too.
const Console::Command* Console::find_command(std::string_view name) {
  static const Command kCommands[] = {
      {"frames", &Console::frames},     {"wait", &Console::wait},
      {"press", &Console::press_or_move}, {"move", &Console::press_or_move},
      {"release", &Console::release},   {"tap", &Console::tap},
      {"drag", &Console::drag},         {"spell", &Console::spell},
      {"dump", &Console::dump_cmd},     {"find", &Console::find},
      {"prefs", &Console::prefs},       {"pref", &Console::pref},
      {"log", &Console::log},           {"state", &Console::state},
      {"restart", &Console::restart},   {"screenshot", &Console::screenshot},
      {"quit", &Console::quit},
  };
  for (const Command& c : kCommands)
    if (c.name == name) return &c;
  return nullptr;
}

std::string Console::execute(std::string_view line) {
  try {
    Words words = split_words(line);
    if (words.empty()) return "error: empty command";
    // The table is searched before the host is asked, so a game command named like a built-in one
    // is never reached.
    if (const Command* c = find_command(words[0])) return (this->*c->run)(words);
    std::string reply;
    if (host_.game_command(words, reply)) return reply;
    return "error: unknown command " + text::quoted(words[0]);
  } catch (const std::exception& e) {
    return std::string("error: ") + e.what();
  }
}

std::string Console::frames(const Words& w) {
  if (auto e = arity_error(w, 1); !e.empty()) return e;
  int64_t n;
  if (!parse_int(w[1], n) || n < 0 || n > 1000000) return "error: frames takes a whole number from 0 to 1000000";
  host_.advance(n);
  return frames_reply();
}

std::string Console::wait(const Words& w) {
  if (auto e = arity_error(w, 1); !e.empty()) return e;
  double s;
  if (!parse_number(w[1], s) || s < 0 || s > 10000) return "error: wait takes seconds from 0 to 10000";
  // Rounds up to whole frames, less a tiny margin so that floating-point noise does not cost an
  // extra one: a product of 30.0000001 gives 30 frames, 30.6 gives 31, and 0 gives none.
  host_.advance(static_cast<int64_t>(std::ceil(s * kFramesPerSecond - 1e-6)));
  return frames_reply();
}

std::string Console::press_or_move(const Words& w) {
  if (auto e = arity_error(w, 1); !e.empty()) return e;
  const bool move = w[0] == "move";
  std::string error;
  if (pointer_to(w[1], move ? 1 : 0, error).empty()) return "error: " + error;
  // A move steps a frame at once, while a press stays queued until a later command steps.
  if (move) host_.advance(1);
  return "ok";
}

std::string Console::release(const Words& w) {
  if (auto e = arity_error(w, 0); !e.empty()) return e;
  Scene& scene = host_.scene();
  scene.input().push(PointerInput::Phase::Up, scene.input().position());
  host_.advance(1);
  return "ok";
}

std::string Console::tap(const Words& w) {
  if (auto e = arity_error(w, 1); !e.empty()) return e;
  std::string error;
  if (pointer_to(w[1], 0, error).empty()) return "error: " + error;
  Scene& scene = host_.scene();
  // Press and release are both pushed before the single step. The second lookup relies on no frame
  // having run since `pointer_to` found the name, so any stepping must stay below this line.
  scene.input().push(PointerInput::Phase::Up, scene.camera().world_to_screen(scene.get(scene.find(w[1]))->position()));
  host_.advance(1);
  return "ok";
}

std::string Console::drag(const Words& w) {
  if (w.size() < 2) return "error: drag takes one or more object names";
  Scene& scene = host_.scene();
  // Every name is resolved before the pointer goes down, so an unknown one fails without touching
  // the input.
  std::vector<ObjectId> path;
  for (std::size_t i = 1; i < w.size(); ++i) {
    ObjectId id = scene.find(w[i]);
    if (!id) return "error: no active object named " + text::quoted(w[i]);
    path.push_back(id);
  }
  return drag_across(path);
}

std::string Console::spell(const Words& w) {
  if (auto e = arity_error(w, 1); !e.empty()) return e;
  std::string error;
  std::vector<ObjectId> path = host_.spell_buttons(w[1], error);
  if (path.empty()) return "error: " + error;
  return drag_across(path);
}

// Gives each object its own frame: a path of three is down, move, move, then up, over four frames.
// Ids are looked up and positions read at each step, because the frame before may have moved or
// removed an object.
std::string Console::drag_across(const std::vector<ObjectId>& path) {
  Scene& scene = host_.scene();
  for (std::size_t i = 0; i < path.size(); ++i) {
    GameObject* o = scene.get(path[i]);
    if (!o) return "error: an object of the drag was removed";
    Vec2 at = scene.camera().world_to_screen(o->position());
    scene.input().push(i == 0 ? PointerInput::Phase::Down : PointerInput::Phase::Move, at);
    host_.advance(1);
  }
  scene.input().push(PointerInput::Phase::Up, scene.input().position());
  host_.advance(1);
  return "ok";
}

std::string Console::dump_cmd(const Words& w) {
  if (w.size() > 2) return "error: dump takes at most one object name";
  Scene& scene = host_.scene();
  ObjectId root;
  if (w.size() == 2) {
    root = scene.find_any(w[1]);
    if (!root) return "error: no object named " + text::quoted(w[1]);
  }
  return json_line(dump(scene, root, true));
}

std::string Console::find(const Words& w) {
  if (auto e = arity_error(w, 1); !e.empty()) return e;
  Scene& scene = host_.scene();
  ObjectId id = scene.find_any(w[1]);
  // Absence is a valid JSON answer here, whereas `dump` reports an unknown name as an error.
  if (!id) return "null";
  return json_line(dump(scene, id, false));
}

std::string Console::prefs(const Words& w) {
  if (auto e = arity_error(w, 0); !e.empty()) return e;
  // Starts as an object so that an empty store prints {} and not null.
  nlohmann::json j = nlohmann::json::object();
  for (const auto& [k, v] : host_.scene().prefs().entries()) j[k] = v;
  return json_line(j);
}

std::string Console::pref(const Words& w) {
  if (auto e = arity_error(w, 2); !e.empty()) return e;
  int64_t v;
  // The range is checked in 64 bits before the narrowing cast, so 2147483648 is refused instead of
  // wrapping.
  if (!parse_int(w[2], v) || v < INT32_MIN || v > INT32_MAX) return "error: pref takes a key and a 32-bit whole number";
  PrefStore& prefs = host_.scene().prefs();
  prefs.set(w[1], static_cast<int32_t>(v));
  if (!prefs.save()) return "error: the preferences could not be saved";
  return "ok";
}

std::string Console::log(const Words& w) {
  if (auto e = arity_error(w, 0); !e.empty()) return e;
  return json_line(host_.scene().log().take_recent());
}

std::string Console::state(const Words& w) {
  if (auto e = arity_error(w, 0); !e.empty()) return e;
  return json_line(host_.state());
}

std::string Console::restart(const Words& w) {
  if (auto e = arity_error(w, 0); !e.empty()) return e;
  std::string error;
  if (!host_.restart(error)) return "error: " + error;
  return "ok";
}

std::string Console::screenshot(const Words& w) {
  if (auto e = arity_error(w, 1); !e.empty()) return e;
  std::string error;
  if (!host_.screenshot(w[1], error)) return "error: " + error;
  return "ok";
}

std::string Console::quit(const Words& w) {
  // Only raises a flag and still replies, so nothing is torn down while the command runs.
  quit_ = true;
  return "ok";
}

}  // namespace eng
