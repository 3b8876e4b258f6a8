/*
 * Lets the player drag across letter buttons, each carrying this component, and collects their
 * names and positions. The buttons cooperate through `shared`: a press raises `check_down` and
 * adds the first name, entering other buttons adds theirs, and a release lowers the flag. While it
 * is up, the updates keep the marker and the free end of the line under the pointer. The remaining
 * methods are small scene actions, mostly reached by name through ops().
 */
#include "entry/games_manager4.h"

#include <string_view>

#include "economy/active_move.h"
#include "flow/pref_keys.h"
#include "flow/stored_values.h"
#include "platform/scene/game_object.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

namespace {

eng::Text* first_child_text(eng::GameObject& o) {
  eng::GameObject* child = o.child_object(0);
  return child ? child->get<eng::Text>() : nullptr;
}

// Whether `name` is one of the '-'-separated parts of `words`, read in place: an enter during a
// drag allocates nothing to ask.
bool has_part(std::string_view words, std::string_view name) {
  // Whole parts are compared, so "1" is not found in "12-3", whose parts are "12" and "3"; a plain
  // substring search would report it.
  std::size_t start = 0;
  while (true) {
    const std::size_t end = words.find('-', start);
    if (words.substr(start, end == std::string_view::npos ? end : end - start) == name) return true;
    if (end == std::string_view::npos) return false;
    start = end + 1;
  }
}

}  // namespace

// The colours found on the button at start become its off colours. Of the objects looked up by
// name, only "Line", with its polyline, and "mouse" are required; the sound source "move" may be
// absent, since its users test for it.
void games_manager4::start() {
  eng::GameObject& me = object();
  eng::Scene& s = scene();
  if (const auto* img = me.get<eng::Image>()) main_color = img->color();
  if (const auto* sh = me.get<eng::Shadow>()) sh_color = sh->effect_color();
  if (const eng::Text* t = first_child_text(me)) txt_color = t->color();
  line_g = s.find("Line");
  line = {line_g};
  color_off = main_color;
  txt_color_off = txt_color;
  sh_color_off = sh_color;
  shared->words.clear();
  mouse = s.find("mouse");
  shared->source = s.find("move");
  shared->win = s.find("win");
  shared->pass = s.find("pass");
  letter_G = object_id();
  ENG_CHECK(line.get(s) && s.get(mouse));
}

void games_manager4::update() {
  eng::Scene& s = scene();
  eng::GameObject* marker = s.get(mouse);
  if (!marker) return;
  eng::GameObject* dot = marker->child_object(0);
  if (!shared->check_down) {
    if (dot) dot->set_active(false);  // no change, no redraw: an idle grid costs nothing
    return;
  }
  if (dot) dot->set_active(true);
  const eng::Vec3 w = s.camera().screen_to_world(s.input().position());
  const eng::Vec3 at{w.x, w.y, 0};
  // Every button runs this with the same values; only the first write of a frame changes anything.
  if (!(marker->position() == at)) marker->set_position(at);
  // Point 1 may not exist before the first press gives the line two points, hence the count test.
  if (eng::Polyline* l = line.get(s); l && l->point_count() > 1 && !(l->points()[1] == at)) l->set_point(1, at);
}

void games_manager4::set_on_colours() {
  eng::GameObject& me = object();
  if (auto* img = me.get<eng::Image>()) img->set_color(color_on);
  if (auto* sh = me.get<eng::Shadow>()) sh->set_effect_color(sh_color_on);
  if (eng::Text* t = first_child_text(me)) t->set_color(txt_color_on);
}

eng::AudioSource* games_manager4::enter_sound() const { return scene().component<eng::AudioSource>(shared->source); }

// Builds `words` as names joined by '-': pressing a and entering b gives "a-b", and a later press
// on c makes it "a-b-c". Since '-' is the separator, a button name must not contain one.
void games_manager4::pointer_pressed(const eng::PointerEvent& e) {
  eng::Scene& s = scene();
  shared->check_down = true;
  // A later press keeps the names apart too, so `words` always splits back into names.
  if (!shared->words.empty()) shared->words += '-';
  shared->words += object().name();
  set_on_colours();
  if (eng::GameObject* l = s.get(line_g)) l->set_local_position(object().local_position());
  if (eng::Polyline* l = line.get(s)) {
    // Makes sure both ends exist before point 0 is set; update moves point 1 from then on.
    if (l->point_count() < 2) l->set_point_count(2);
    l->set_point(0, {e.world.x, e.world.y, 0});
  }
  shared->pos_letter.push_back(object().position());
}

// Does nothing unless a press is in progress, so merely hovering selects no letter. The sound
// plays on re-entry too, but only when the stored music setting is 1.
void games_manager4::pointer_entered(const eng::PointerEvent&) {
  if (!shared->check_down) return;
  if (read_stored(scene().prefs(), keys::music_play) == 1)
    if (eng::AudioSource* a = enter_sound()) a->play();
  const std::string& name = object().name();
  // `nameisex` carries the answer only within this call and is false again when it ends.
  nameisex = has_part(shared->words, name);
  if (!nameisex) {
    shared->words += '-';
    shared->words += name;
  }
  nameisex = false;
  set_on_colours();
  shared->pos_letter.push_back(object().position());
}

void games_manager4::pointer_left(const eng::PointerEvent&) {
  if (eng::AudioSource* a = enter_sound()) a->stop();
}

// Ends the drag for all buttons sharing the flag; the next update then hides the marker's dot.
// `words` and `pos_letter` are not emptied here, so a later press appends to them.
void games_manager4::pointer_released(const eng::PointerEvent&) { shared->check_down = false; }

void games_manager4::move_active() {
  if (auto* mover = object().get_in_parent<active_move>()) mover->set_enabled(true);
}

// Acts on the last name of a joined list: "a-b-c" resizes the object named "c". `last` is a view
// into `w`, which is a by-value parameter and so outlives each use.
void games_manager4::enable_buuton(std::string w) {
  // rfind's npos + 1 is 0: a name without '-' is taken whole.
  const std::string_view last = std::string_view(w).substr(w.rfind('-') + 1);
  eng::GameObject* o = scene().get(scene().find(last));
  if (!o) {
    log().line("enable_buuton: no object named \"" + std::string(last) + "\"");
    return;
  }
  o->set_size({100, 100});
}

// Switches the images off, despite the name: "img1" to "img7" are disabled, and a missing one is
// logged without stopping the loop.
void games_manager4::enable_images() {
  for (int k = 1; k <= 7; ++k) {
    const std::string name = "img" + std::to_string(k);
    if (auto* img = scene().component<eng::Image>(scene().find(name)))
      img->set_enabled(false);
    else
      log().line("enable_images: no image named \"" + name + "\"");
  }
}

void games_manager4::return_node() { log().line("*"); }

eng::OpTable games_manager4::ops() const {
  static const eng::OpEntry table[] = {
      eng::op<&games_manager4::move_active>("move_active"),
      eng::op<&games_manager4::level_end>("level_end"),
      eng::op<&games_manager4::animation_end>("animation_end"),
      eng::op<&games_manager4::enable_buuton>("enable_buuton"),
      eng::op<&games_manager4::enable_images>("enable_images"),
      eng::op<&games_manager4::return_node>("return_node"),
  };
  return table;
}

void games_manager4::remap_refs(const eng::RefRemap& remap) {
  for (eng::ObjectId* id : {&mouse, &line_g, &letter_G}) *id = remap(*id);
  line.id = remap(line.id);
}

}  // namespace game
