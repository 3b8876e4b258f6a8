#include "platform/console/console.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace eng {

void ConsoleHost::advance(int64_t n) { scene().step_frames(n); }

namespace {

std::vector<std::string> split_words(std::string_view line) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
    if (j > i) out.emplace_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

bool parse_int(const std::string& s, int64_t& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool parse_number(const std::string& s, double& out) {
  // from_chars for doubles is missing from older standard libraries; strtod with a full-match check.
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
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
  j["scale"] = {o.local_scale().x, o.local_scale().y};  // of the size, with every ancestor's scale
  if (const Text* t = o.get<Text>()) {
    j["text"] = t->text();
    j["color"] = color_json(t->color());
  } else if (const Image* img = o.get<Image>()) {
    j["color"] = color_json(img->color());
  }
  if (children) {
    nlohmann::json kids = nlohmann::json::array();
    for (ObjectId c : o.children())
      if (const GameObject* co = scene.get(c))
        if (!co->pending_removal()) kids.push_back(object_json(scene, *co, true));
    j["children"] = std::move(kids);
  }
  return j;
}

}  // namespace

nlohmann::json Console::dump(const Scene& scene, ObjectId root, bool children) {
  if (const GameObject* o = scene.get(root)) return object_json(scene, *o, children);
  nlohmann::json all = nlohmann::json::array();
  for (ObjectId r : scene.roots())
    if (const GameObject* o = scene.get(r))
      if (!o->is_template() && !o->pending_removal()) all.push_back(object_json(scene, *o, children));
  return all;
}

std::string Console::frames_reply() {
  std::ostringstream s;
  s.precision(6);
  s << "ok frame=" << host_.scene().frame() << " time=" << std::fixed << host_.scene().time();
  return s.str();
}

// phase: 0 press, 1 move.
std::string Console::pointer_to(std::string_view name, int phase, std::string& error) {
  Scene& scene = host_.scene();
  GameObject* o = scene.get(scene.find(name));
  if (!o) {
    error = "no active object named " + std::string(name);
    return {};
  }
  Vec2 at = scene.camera().world_to_screen(o->position());
  scene.input().push(phase == 0 ? PointerInput::Phase::Down : PointerInput::Phase::Move, at);
  return "ok";
}

std::string Console::execute(std::string_view line) {
  try {
    auto words = split_words(line);
    if (words.empty()) return "error: empty command";
    const std::string& cmd = words[0];
    Scene& scene = host_.scene();
    std::string error;
    auto need_args = [&](std::size_t n) {
      if (words.size() - 1 != n) {
        error = cmd + " takes " + std::to_string(n) + (n == 1 ? " argument" : " arguments");
        return false;
      }
      return true;
    };
    auto fail = [&]() { return "error: " + error; };

    if (cmd == "frames") {
      int64_t n;
      if (!need_args(1)) return fail();
      if (!parse_int(words[1], n) || n < 0 || n > 1000000) return "error: frames takes a whole number from 0 to 1000000";
      host_.advance(n);
      return frames_reply();
    }
    if (cmd == "wait") {
      double s;
      if (!need_args(1)) return fail();
      if (!parse_number(words[1], s) || s < 0 || s > 10000) return "error: wait takes seconds from 0 to 10000";
      host_.advance(static_cast<int64_t>(std::ceil(s * kFramesPerSecond - 1e-6)));
      return frames_reply();
    }
    if (cmd == "press" || cmd == "move") {
      if (!need_args(1)) return fail();
      if (pointer_to(words[1], cmd == "press" ? 0 : 1, error).empty()) return fail();
      if (cmd == "move") host_.advance(1);
      return "ok";
    }
    if (cmd == "release") {
      if (!need_args(0)) return fail();
      scene.input().push(PointerInput::Phase::Up, scene.input().position());
      host_.advance(1);
      return "ok";
    }
    if (cmd == "tap") {
      if (!need_args(1)) return fail();
      if (pointer_to(words[1], 0, error).empty()) return fail();
      scene.input().push(PointerInput::Phase::Up, scene.camera().world_to_screen(scene.get(scene.find(words[1]))->position()));
      host_.advance(1);
      return "ok";
    }
    if (cmd == "drag" || cmd == "spell") {
      std::vector<ObjectId> path;
      if (cmd == "drag") {
        if (words.size() < 2) return "error: drag takes one or more object names";
        for (std::size_t i = 1; i < words.size(); ++i) {
          ObjectId id = scene.find(words[i]);
          if (!id) return "error: no active object named " + words[i];
          path.push_back(id);
        }
      } else {
        if (!need_args(1)) return fail();
        path = host_.spell_buttons(words[1], error);
        if (path.empty()) return fail();
      }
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
    if (cmd == "dump") {
      if (words.size() > 2) return "error: dump takes at most one object name";
      ObjectId root;
      if (words.size() == 2) {
        root = scene.find_any(words[1]);
        if (!root) return "error: no object named " + words[1];
      }
      return dump(scene, root, true).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    if (cmd == "find") {
      if (!need_args(1)) return fail();
      ObjectId id = scene.find_any(words[1]);
      if (!id) return "null";
      return dump(scene, id, false).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    if (cmd == "prefs") {
      if (!need_args(0)) return fail();
      nlohmann::json j = nlohmann::json::object();
      for (const auto& [k, v] : scene.prefs().entries()) j[k] = v;
      return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    if (cmd == "pref") {
      int64_t v;
      if (!need_args(2)) return fail();
      if (!parse_int(words[2], v) || v < INT32_MIN || v > INT32_MAX) return "error: pref takes a key and a 32-bit whole number";
      scene.prefs().set(words[1], static_cast<int32_t>(v));
      if (!scene.prefs().save()) return "error: the preferences could not be saved";
      return "ok";
    }
    if (cmd == "log") {
      if (!need_args(0)) return fail();
      nlohmann::json j = scene.log().take_recent();
      return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    if (cmd == "state") {
      if (!need_args(0)) return fail();
      return host_.state().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    if (cmd == "restart") {
      if (!need_args(0)) return fail();
      if (!host_.restart(error)) return fail();
      return "ok";
    }
    if (cmd == "screenshot") {
      if (!need_args(1)) return fail();
      if (!host_.screenshot(words[1], error)) return fail();
      return "ok";
    }
    if (cmd == "quit") {
      quit_ = true;
      return "ok";
    }
    return "error: unknown command " + cmd;
  } catch (const std::exception& e) {
    return std::string("error: ") + e.what();
  }
}

}  // namespace eng
