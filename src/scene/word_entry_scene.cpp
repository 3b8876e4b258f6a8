#include "scene/word_entry_scene.h"

#include <cmath>

#include "board/animation_cell.h"
#include "board/read_data.h"
#include "economy/move_tiles.h"
#include "economy/rocket_animation.h"
#include "entry/controle_manager.h"
#include "entry/input_btn.h"
#include "platform/input/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/polyline.h"
#include "platform/ui/text.h"
#include "scene/theme.h"
#include "scene/ui_kit.h"
#include "sound/audio_manager.h"

namespace game {

namespace {

namespace we = theme::word_entry;

// The word panel's show and hide: a short fade of the whole panel, driven by its "hide" flag.
void add_word_panel_animator(eng::GameObject& panel) {
  auto& anim = panel.add<eng::Animator>();
  anim.add_bool("hide", false);
  anim.add_state({"show", we::kWordPanelFade, false,
                  [](eng::GameObject& o, float t) { o.set_group_alpha(std::min(1.0f, t / we::kWordPanelFade)); },
                  {}, ""});
  anim.add_state({"hide", we::kWordPanelFade, false,
                  [](eng::GameObject& o, float t) { o.set_group_alpha(std::max(0.0f, 1 - t / we::kWordPanelFade)); },
                  {}, ""});
  anim.add_transition({"hide", true, "hide"});
  anim.add_transition({"hide", false, "show"});
  anim.set_default_state("show");
}

/// Where the wheel is (world units): the word display and the shuffle button go around it.
struct Wheel {
  eng::Vec3 centre{0, 0, 0};
  float radius = we::kDefaultWheelRadius;  // panel units from the centre to a letter button

  /// Panel units above (positive) the wheel's centre, as a world position.
  eng::Vec3 offset(eng::Vec2 panel) const {
    const float k = 1.0f / eng::Camera::kPanelPerWorld;
    return {centre.x + panel.x * k, centre.y + panel.y * k, 0};
  }
};

Wheel find_wheel(eng::Scene& scene, const read_Data& data, const WordEntrySlots& slots) {
  Wheel w;
  if (const eng::GameObject* ring = scene.get(data.letter_parent)) w.centre = ring->position();
  if (const eng::GameObject* button = scene.get(slots.letter_button)) {
    eng::Vec3 off = button->local_position();
    w.radius = std::sqrt(off.x * off.x + off.y * off.y);
  }
  return w;
}

// The letter buttons: pointer handling and the letter spin. The label colour is the "off" one.
void prepare_letter_button(eng::GameObject& button) {
  if (auto* img = button.get<eng::Image>()) img->set_raycast_target(true);
  if (!button.get<eng::Shadow>()) button.add<eng::Shadow>().set_effect_color(we::kShadowOff);
  if (!button.get<input_btn>()) button.add<input_btn>();
  if (!button.get<animation_cell>()) button.add<animation_cell>();
}

// Board cells: the reveal spin, and a tap that counts only while a fire flight waits.
void prepare_cell(eng::GameObject& cell) {
  animation_cell* spin = cell.get<animation_cell>();
  if (!spin) spin = &cell.add<animation_cell>();
  spin->takes_fire_taps = true;
  if (auto* tile = cell.get<eng::Image>()) tile->set_raycast_target(true);
}

// Trace segment: a straight line between points 0 and 1, in world units.
eng::ObjectId make_segment_template(eng::Scene& scene) {
  eng::ObjectId tpl = scene.create_template("line_G");
  auto& poly = scene.get(tpl)->add<eng::Polyline>();
  poly.set_point_count(2);
  poly.set_width(we::kLineWidth);
  poly.set_color(we::kLineColor);
  poly.set_world_space(true);
  return tpl;
}

// Spark: flies from a chosen letter to its cell (a root object, so sized in world units).
eng::ObjectId make_spark_template(eng::Scene& scene) {
  eng::ObjectId tpl = scene.create_template("effect");
  eng::GameObject& spark = *scene.get(tpl);
  spark.set_size({we::kSparkSize, we::kSparkSize});
  ui::add_image(spark, we::kSparkColor, ui::glow(we::kSparkSize * 0.3f));
  spark.add<move_tiles>();
  return tpl;
}

// Rocket: crosses the board along a word.
eng::ObjectId make_rocket_template(eng::Scene& scene) {
  eng::ObjectId tpl = scene.create_template("Rocket_pref");
  eng::GameObject& rocket = *scene.get(tpl);
  rocket.set_size(we::kRocketSize);
  ui::add_image(rocket, we::kRocketColor, ui::rounded(we::kRocketSize.x * 0.5f));
  rocket.add<rocket_animation>();
  return tpl;
}

// Glow following the finger; its child shows only during a selection.
eng::ObjectId make_finger_glow(eng::Scene& scene, const WordEntrySlots& slots) {
  eng::ObjectId glow = scene.create("light_effect", slots.glow_layer ? slots.glow_layer : slots.play_screen);
  eng::GameObject& halo = *scene.get(scene.create("glow", glow));
  halo.set_size({we::kGlowSize, we::kGlowSize});
  ui::add_image(halo, we::kGlowColor, ui::glow(we::kGlowSize * 0.35f));
  halo.set_active(false);
  return glow;
}

struct WordDisplay {
  eng::ObjectId panel, text;
};

// Word display: a panel above the wheel showing the spelled text; hidden until a selection.
WordDisplay make_word_display(eng::Scene& scene, const WordEntrySlots& slots, const Wheel& wheel) {
  WordDisplay out;
  out.panel = scene.create("txt_display", slots.play_screen);
  eng::GameObject& panel = *scene.get(out.panel);
  panel.set_position(wheel.offset({0, wheel.radius + we::kWordPanelAboveRing}));
  panel.set_size(we::kWordPanelSize);
  ui::add_image(panel, we::kWordPanelColor, ui::rounded(we::kWordPanelSize.y * 0.5f));
  add_word_panel_animator(panel);
  out.text = ui::text(scene, out.panel, "word_txt_display", {0, 0}, we::kWordPanelSize, "", we::kWordFontSize,
                      we::kWordTextColor)
                 .id();
  ui::as_content(*scene.get(out.text));
  panel.set_active(false);
  return out;
}

// Shuffle button, beside the wheel.
void make_shuffle_button(eng::Scene& scene, const WordEntrySlots& slots, const Wheel& wheel) {
  eng::GameObject& b = *scene.get(scene.create("btn_shuffle", slots.play_screen));
  b.set_position(wheel.offset({-(wheel.radius + we::kShuffleBesideRing), -wheel.radius}));
  b.set_size({we::kShuffleSize, we::kShuffleSize});
  ui::add_image(b, we::kShuffleColor, ui::circle(), true);
  b.add<eng::Button>().bind(slots.main_camera, "Random_letter");
  ui::text(scene, b.id(), "label", {0, 0}, {we::kShuffleSize, we::kShuffleSize}, we::kShuffleGlyph,
           we::kShuffleFontSize, we::kShuffleTextColor);
}

}  // namespace

void build_word_entry(eng::Scene& scene, const WordEntrySlots& slots) {
  read_Data* data = scene.component<read_Data>(slots.main_camera);
  eng::GameObject* game_manager = scene.get(slots.game_manager);
  ENG_CHECK(data && game_manager);  // "Main Camera" with read_Data and "Game_Manager" come first
  const Wheel wheel = find_wheel(scene, *data, slots);

  if (eng::GameObject* button = scene.get(slots.letter_button)) prepare_letter_button(*button);
  if (eng::GameObject* cell = scene.get(slots.cell_template)) prepare_cell(*cell);
  const eng::ObjectId segment = make_segment_template(scene);
  const eng::ObjectId spark = make_spark_template(scene);
  data->Rocket_pref = make_rocket_template(scene);
  if (!data->_3hint_parent) data->_3hint_parent = slots.effects_parent;
  const eng::ObjectId glow = make_finger_glow(scene, slots);
  const WordDisplay display = make_word_display(scene, slots, wheel);
  make_shuffle_button(scene, slots, wheel);

  // The controller.
  controle_manager* cm = game_manager->get<controle_manager>();
  if (!cm) cm = &game_manager->add<controle_manager>();
  cm->light_effect = glow;
  cm->color_on = we::kButtonOn;
  cm->color_off = we::kButtonOff;
  cm->txt_color_on = we::kLetterOn;
  cm->txt_color_off = we::kLetterOff;
  cm->cell_txt_color = we::kCellLetter;
  cm->sh_color_on = we::kShadowOn;
  cm->sh_color_off = we::kShadowOff;
  cm->line_G = segment;
  cm->line_parnet = slots.lines_layer ? slots.lines_layer : slots.play_screen;
  cm->word_txt_display = {display.text};
  cm->Read_Data = {slots.main_camera};
  cm->effect = spark;
  cm->txt_display = display.panel;
  cm->audio_Manager = {slots.gui};
}

}  // namespace game
