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
#include "sound/audio_manager.h"


namespace game {

namespace {

namespace we = theme::word_entry;

eng::Picture picture(eng::Picture::Shape shape, float corner = 0, float softness = 0) {
  eng::Picture p;
  p.shape = shape;
  p.corner_radius = corner;
  p.softness = softness;
  return p;
}

eng::Image& add_image(eng::GameObject& o, eng::Color c, eng::Picture p, bool takes_input = false) {
  auto& img = o.add<eng::Image>();
  img.set_color(c);
  img.set_picture(std::move(p));
  img.set_raycast_target(takes_input);
  return img;
}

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

// Panel units above (positive) the wheel's centre, as a world position.
eng::Vec3 above_wheel(eng::Vec3 centre, eng::Vec2 offset_panel) {
  const float k = 1.0f / eng::Camera::kPanelPerWorld;
  return {centre.x + offset_panel.x * k, centre.y + offset_panel.y * k, 0};
}

}  // namespace

void build_word_entry(eng::Scene& scene, const WordEntrySlots& slots) {
  read_Data* data = scene.component<read_Data>(slots.main_camera);
  eng::GameObject* game_manager = scene.get(slots.game_manager);
  if (!data || !game_manager) {
    scene.log().line("build_word_entry: needs \"Main Camera\" with read_Data and \"Game_Manager\"");
    return;
  }

  // Where the wheel is: the word display and the shuffle button are placed around it.
  eng::Vec3 centre{0, 0, 0};
  float radius = we::kDefaultWheelRadius;
  if (eng::GameObject* wheel = scene.get(data->letter_parent)) centre = wheel->position();
  if (eng::GameObject* button = scene.get(slots.letter_button)) {
    eng::Vec3 off = button->local_position();
    radius = std::sqrt(off.x * off.x + off.y * off.y);
  }

  // The letter buttons: pointer handling and the letter spin. The label colour is the "off" one.
  if (eng::GameObject* button = scene.get(slots.letter_button)) {
    if (auto* img = button->get<eng::Image>()) img->set_raycast_target(true);
    if (!button->get<eng::Shadow>()) {
      auto& sh = button->add<eng::Shadow>();
      sh.set_effect_color(we::kShadowOff);
    }
    if (!button->get<input_btn>()) button->add<input_btn>();
    if (!button->get<animation_cell>()) button->add<animation_cell>();
  }
  // Board cells: the reveal spin, and a tap that counts only while a fire flight waits.
  if (eng::GameObject* cell = scene.get(slots.cell_template)) {
    animation_cell* spin = cell->get<animation_cell>();
    if (!spin) spin = &cell->add<animation_cell>();
    spin->takes_fire_taps = true;
    if (auto* tile = cell->get<eng::Image>()) tile->set_raycast_target(true);
  }

  // Trace segment: a straight line between points 0 and 1, in world units.
  eng::ObjectId line_tpl = scene.create_template("line_G");
  {
    auto& poly = scene.get(line_tpl)->add<eng::Polyline>();
    poly.set_point_count(2);
    poly.set_width(we::kLineWidth);
    poly.set_color(we::kLineColor);
    poly.set_world_space(true);
  }

  // Spark: flies from a chosen letter to its cell (a root object, so sized in world units).
  eng::ObjectId spark_tpl = scene.create_template("effect");
  {
    eng::GameObject& spark = *scene.get(spark_tpl);
    spark.set_size({we::kSparkSize, we::kSparkSize});
    add_image(spark, we::kSparkColor, picture(eng::Picture::Shape::Glow, 0, we::kSparkSize * 0.3f));
    spark.add<move_tiles>();
  }

  // Rocket: crosses the board along a word.
  eng::ObjectId rocket_tpl = scene.create_template("Rocket_pref");
  {
    eng::GameObject& rocket = *scene.get(rocket_tpl);
    rocket.set_size(we::kRocketSize);
    add_image(rocket, we::kRocketColor, picture(eng::Picture::Shape::RoundedRect, we::kRocketSize.x * 0.5f));
    rocket.add<rocket_animation>();
  }
  data->Rocket_pref = rocket_tpl;
  if (!data->_3hint_parent) data->_3hint_parent = slots.effects_parent;

  // Glow following the finger; its child shows only during a selection.
  eng::ObjectId glow = scene.create("light_effect", slots.glow_layer ? slots.glow_layer : slots.play_screen);
  {
    eng::ObjectId halo = scene.create("glow", glow);
    eng::GameObject& h = *scene.get(halo);
    h.set_size({we::kGlowSize, we::kGlowSize});
    add_image(h, we::kGlowColor, picture(eng::Picture::Shape::Glow, 0, we::kGlowSize * 0.35f));
    h.set_active(false);
  }

  // Word display: a panel above the wheel showing the spelled text; hidden until a selection.
  eng::ObjectId panel = scene.create("txt_display", slots.play_screen);
  eng::ObjectId word_text = scene.create("word_txt_display", panel);
  {
    eng::GameObject& p = *scene.get(panel);
    p.set_position(above_wheel(centre, {0, radius + we::kWordPanelAboveRing}));
    p.set_size(we::kWordPanelSize);
    add_image(p, we::kWordPanelColor, picture(eng::Picture::Shape::RoundedRect, we::kWordPanelSize.y * 0.5f));
    add_word_panel_animator(p);
    eng::GameObject& w = *scene.get(word_text);
    w.set_size(we::kWordPanelSize);
    auto& t = w.add<eng::Text>();
    t.set_font_size(we::kWordFontSize);
    t.set_color(we::kWordTextColor);
    p.set_active(false);
  }

  // Shuffle button, beside the wheel.
  eng::ObjectId shuffle = scene.create("btn_shuffle", slots.play_screen);
  {
    eng::GameObject& b = *scene.get(shuffle);
    b.set_position(above_wheel(centre, {-(radius + we::kShuffleBesideRing), -radius}));
    b.set_size({we::kShuffleSize, we::kShuffleSize});
    add_image(b, we::kShuffleColor, picture(eng::Picture::Shape::Circle), true);
    b.add<eng::Button>().bind(slots.main_camera, "Random_letter");
    eng::ObjectId label = scene.create("label", shuffle);
    eng::GameObject& l = *scene.get(label);
    l.set_size({we::kShuffleSize, we::kShuffleSize});
    auto& t = l.add<eng::Text>();
    t.set_text(we::kShuffleGlyph);
    t.set_font_size(we::kShuffleFontSize);
    t.set_color(we::kShuffleTextColor);
  }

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
  cm->line_G = line_tpl;
  cm->line_parnet = slots.lines_layer ? slots.lines_layer : slots.play_screen;
  cm->word_txt_display = {word_text};
  cm->Read_Data = {slots.main_camera};
  cm->effect = spark_tpl;
  cm->txt_display = panel;
  cm->audio_Manager = {slots.gui};
}

}  // namespace game
