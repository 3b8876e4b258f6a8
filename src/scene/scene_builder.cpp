#include "scene/scene_builder.h"

#include "board/auto_levels.h"
#include "board/generate_lev.h"
#include "board/read_data.h"
#include "bonus/bonus_words.h"
#include "flow/licence_notices.h"
#include "flow/save_watch.h"
#include "bonus/daily_puzzle.h"
#include "entry/controle_manager.h"
#include "entry/drawline.h"
#include "flow/gui_manager.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/services/service_pump.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/image.h"
#include "scene/interface_language.h"
#include "scene/scene_parts.h"
#include "scene/screen_layout.h"
#include "scene/theme.h"
#include "scene/ui_kit.h"
#include "scene/word_entry_scene.h"
#include "services/ads_manager.h"
#include "services/get_data.h"
#include "services/in_app_p.h"
#include "services/ratebox.h"
#include "sound/audio_manager.h"
#include "sound/clips.h"

namespace game {

namespace {

// "GUI": the flow controller first (a button bound by name on this object reaches it before
// any other component), then the sound cues with their two sources as children.
Audio_Manager& build_sound(eng::Scene& s, eng::ObjectId gui) {
  auto& audio = s.get(gui)->add<Audio_Manager>();
  GameClips clips = make_game_clips();
  audio.box_Open = clips.box_Open;
  audio.box_close = clips.box_close;
  audio.power_btn = clips.power_btn;
  audio.btn_clicked = clips.btn_clicked;
  audio.roll = clips.roll;
  audio.box_btn = clips.box_btn;
  audio.note_error = clips.note_error;
  audio.start_ = clips.start_;
  audio.win = clips.win;
  audio.excellent = clips.excellent;
  audio.error = clips.error;
  audio.bonus = clips.bonus;
  audio.bonus_again_ = clips.bonus_again;
  audio.Game_play = clips.Game_play;
  audio.Home_ = clips.Home_;
  audio.letter_tap = clips.letter_tap;
  eng::ObjectId music = s.create("MBG", gui);
  // The music source holds the home loop from the start, so switching music on before any
  // music cue has played (a launch with music off) has something to play.
  auto& music_source = s.get(music)->add<eng::AudioSource>();
  music_source.set_loop(true);
  music_source.set_clip(clips.Home_);
  audio.MBG = {music};
  eng::ObjectId effects = s.create("box", gui);
  s.get(effects)->add<eng::AudioSource>();
  audio.box = {effects};
  return audio;
}

// The store, adverts and rate prompt on "GUI" (after GUI_Manager and the sound), the online
// probe on its own object, and the object whose frames run the outside services.
void build_services(eng::Scene& s, eng::ObjectId gui, eng::ObjectId rate_prompt, const Panels& panels,
                    const ServiceSettings& settings) {
  eng::GameObject& g = *s.get(gui);
  auto& ads = g.add<Ads_Manager>();
  ads.test_id = settings.test_id;
  ads.android_app_id = settings.android_app_id;
  ads.android_banner = settings.android_banner;
  ads.android_interstitial = settings.android_interstitial;
  ads.android_reward = settings.android_reward;
  ads.ios_app_id = settings.ios_app_id;
  ads.ios_banner = settings.ios_banner;
  ads.ios_interstitial = settings.ios_interstitial;
  ads.ios_reward = settings.ios_reward;
  ads.test_banner = settings.test_banner;
  ads.test_interstitial = settings.test_interstitial;
  ads.test_reward = settings.test_reward;
  auto& rate = g.add<ratebox>();
  rate.btn_rate = rate_prompt;
  rate.url = settings.rate_url;
  auto& store = g.add<in_app_p>();
  for (eng::ObjectId price : panels.pack_prices) store.pack_prices.push_back({price});
  store.pack_rows = panels.pack_rows;
  store.store_note = {panels.store_note};
  store.unavailable_text = "Store unavailable, try later";
  s.get(s.create("get_data"))->add<get_data>().dict_host = settings.dict_host;
  s.get(s.create("services"))->add<eng::ServicePump>();
}

// The level lists on "Main Camera" with the board's reader and the generator.
read_Data& build_level_reader(eng::Scene& s, eng::ObjectId main_camera, const GameOptions& options) {
  auto& data = s.get(main_camera)->add<read_Data>();
  auto& lists = s.get(main_camera)->add<Auto_levels>();
  s.get(main_camera)->add<generate_lev>();
  // The tool mode's folder: the one given for the lists, else the data folder.
  lists.levels_folder = options.levels_dir.empty() ? options.data_dir : options.levels_dir;
  if (!options.levels_dir.empty()) lists.reload_lists();
  return data;
}

// The screens' objects, in draw order back to front: background, play screen, level-complete
// panel, home screen, coin pill, tap-blocking panel, board (its cells take taps while taps are
// blocked, for the fire power), the panels, the power and advert boxes, the message panel; the
// power groups and their pieces, made in play under "Canvas", draw over everything.
struct Screens {
  PlayScreen play;
  PowerButtons powers;
  LevelPanel lev;
  DailyButton daily_button;
  eng::ObjectId coins;
  Panels panels;
  BonusJar jar;
  PowerBoxes boxes;
  MeaningCard meaning;
  BoardTemplates templates;
  PowerTemplates groups;
  eng::ObjectId rate_prompt;
};

Screens build_screens(const BuildContext& c, const GameScene& g, GUI_Manager& gui, read_Data& data) {
  eng::Scene& s = c.scene;
  Screens out;
  eng::Picture sky = ui::rounded(0);
  sky.gradient = true;
  sky.top_color = theme::kBackgroundTop;
  ui::image(s, g.canvas, "background", {0, 0}, theme::kCanvas, theme::kBackgroundBottom, sky);
  out.play = build_play_screen(c);
  out.powers = build_power_buttons(c, out.play.root);
  out.lev = build_level_panel(c);
  gui.P_home = build_home_screen(c);
  out.daily_button = build_daily_button(c, gui.P_home);
  out.coins = build_coin_pill(c);
  gui.stop_tap = build_stop_tap(c);
  data.parent_cells = build_board_area(c, data.size_cell);
  out.panels = build_panels(c);
  out.jar = build_bonus_jar(c, out.play.root, g.game_manager);
  out.boxes = build_power_boxes(c);
  out.meaning = build_meaning_card(c);
  build_service_screens(c);
  // Messages draw above the full-screen adverts: a power unlocked by a level advance is told
  // over the interstitial of that advance, not under it.
  gui.info = build_info_panel(c);
  out.templates = build_board_templates(c);
  out.groups = build_power_templates(c);
  out.rate_prompt = build_rate_prompt(c, gui.P_home);
  return out;
}

void wire_gui_manager(GUI_Manager& gui, const GameScene& g, const Screens& k, const GameOptions& options) {
  gui.Debug_mode = options.debug_mode;
  gui.first_run_language = board::language_row(board::device_language(options.device_languages)).stored;
  gui.P_Settings = k.panels.P_Settings;
  gui.P_store = k.panels.P_store;
  gui.P_wheel = k.panels.P_wheel;
  gui.P_lang = k.panels.P_lang;
  gui._Wheel = k.panels._Wheel;
  gui.lang_buttons = k.panels.lang_buttons;
  gui.Game_PLAY = g.main_camera;
  gui.Coins_Display = {k.coins};
  gui.lev_Display = {k.play.lev_Display};
  gui.Power_btn = k.powers.Power_btn;
  gui.buy_power = k.boxes.buy_power;
  gui.buy_power_icons = k.boxes.buy_power_icons;
  gui.info_txt = {k.boxes.info_txt};
  gui.Buy_btn = k.boxes.Buy_btn;
  gui.watch_ads_box = k.boxes.watch_ads_box;
}

void wire_read_data(read_Data& data, const GameScene& g, const Screens& k) {
  data.cell = k.templates.cell;
  data.letter = k.templates.letter;
  data.letter_parent = k.play.letter_parent;
  data.word_Display = {k.play.word_Display};
  data.audio_Manager = {g.gui};
  data.GUI_Manager = g.gui;
  data.Lev_panel = k.lev.panel;
  data.Lev_end_coins = {k.lev.Lev_end_coins};
  data._3Dices_parent = data._3fire_parent = data._3hint_parent = g.canvas;
  data._3Dices = k.groups._3Dices;
  data._3fire = k.groups._3fire;
  data._3hint = k.groups._3hint;
  data._3Dices_pos = k.powers._3Dices_pos;
  data._3fire_pos = k.powers._3fire_pos;
  data._3hint_pos = k.powers._3hint_pos;
}

void build_entry(eng::Scene& s, const GameScene& g, const Screens& k) {
  WordEntrySlots slots;
  slots.canvas = g.canvas;
  slots.play_screen = k.play.root;
  slots.lines_layer = k.play.lines_layer;
  slots.glow_layer = k.play.glow_layer;
  slots.game_manager = g.game_manager;
  slots.main_camera = g.main_camera;
  slots.gui = g.gui;
  slots.letter_button = k.templates.letter_button;
  slots.cell_template = k.templates.cell;
  slots.effects_parent = g.canvas;
  build_word_entry(s, slots);
}

// The bonus words on "Game_Manager" (after the word entry, whose effect they share) and the
// daily puzzle on "GUI".
void build_bonus_and_daily(eng::Scene& s, const GameScene& g, const Screens& k, const GameOptions& options) {
  auto& bonus = s.get(g.game_manager)->add<bonus_words>();
  auto& daily = s.get(g.gui)->add<daily_puzzle>();
  // A language's files are read when it is first wanted (the stored one at start-up, another
  // when chosen), into the three components that hold them; lists the tool mode or a test put
  // in place stay.
  // The page takes them from the shipped data instead (take_shipped_data()).
  if (auto* lists = options.shipped ? nullptr : s.component<Auto_levels>(g.main_camera)) {
    lists->load_language = [&s, g, assets = options.assets_dir](board::Language lang) {
      LanguageFiles into{s.component<Auto_levels>(g.main_camera), s.component<daily_puzzle>(g.gui),
                         s.component<bonus_words>(g.game_manager)};
      if (into.lists && !into.lists->list_of(lang).empty()) into.lists = nullptr;
      load_language_files(into, lang, assets, s.log());
    };
  }
  bonus.Read_Data = {g.main_camera};
  bonus.gui = g.gui;
  bonus.btn_bonus = k.jar.btn_bonus;
  bonus.jar_count = {k.jar.jar_count};
  bonus.P_bonus = k.jar.P_bonus;
  bonus.bonus_list = {k.jar.bonus_list};
  if (const auto* cm = s.component<controle_manager>(g.game_manager)) bonus.effect = cm->effect;
  daily.clock = options.calendar;
  daily.Game_PLAY = g.main_camera;
  daily.btn_daily = k.daily_button.btn_daily;
  daily.daily_caption = {k.daily_button.caption};
  daily.streak_display = {k.daily_button.streak};
  daily.streak_mark = k.daily_button.streak_mark;
  daily.caption_ready = k.daily_button.caption_ready;
  daily.caption_unavailable = k.daily_button.caption_unavailable;
  daily.streak_prefix = k.daily_button.streak_prefix;
  daily.level_label = k.daily_button.level_label;
}

}  // namespace

GameScene build_game_scene(eng::Scene& s, const GameOptions& options) {
  GameScene g;
  g.main_camera = s.create("Main Camera");
  g.gui = s.create("GUI");
  g.game_manager = s.create("Game_Manager");
  g.canvas = s.create("Canvas");
  s.get(g.canvas)->set_local_scale({1 / eng::Camera::kPanelPerWorld, 1 / eng::Camera::kPanelPerWorld, 1});
  s.get(g.canvas)->set_size(theme::kCanvas);

  auto& gui = s.get(g.gui)->add<GUI_Manager>();
  build_sound(s, g.gui);
  // Before any text is made, so that each one draws in the stored language from the start.
  auto& language = s.get(g.gui)->add<interface_language>();
  s.set_text_locale(&language.texts());
  language.use_stored_language();
  read_Data& data = build_level_reader(s, g.main_camera, options);

  const BuildContext c{s, g.canvas, g.gui, g.main_camera, options.settings_rows};
  const Screens screens = build_screens(c, g, gui, data);
  build_services(s, g.gui, screens.rate_prompt, screens.panels, options.services);
  wire_gui_manager(gui, g, screens, options);
  auto& notices = s.get(g.gui)->add<licence_notices>();
  notices.gui = g.gui;
  notices.P_notices = screens.panels.P_notices;
  wire_read_data(data, g, screens);
  build_entry(s, g, screens);
  build_celebration(c, screens.lev.panel);
  build_hand_hint(c, screens.play.root, g.game_manager);
  build_bonus_and_daily(s, g, screens, options);
  auto& saves = s.get(g.gui)->add<save_watch>();
  saves.notice = build_save_notice(c);
  saves.gui = g.gui;
  wire_meaning_card(s, screens.meaning, g.gui, g.main_camera, screens.templates.cell, options);
  if (options.shipped) take_shipped_data(s, g, *options.shipped);
  add_screen_layout(s, g.canvas);

  // The developer's overlay: off in the shipped scene.
  if (options.dev_overlay) s.get(g.main_camera)->add<Drawline>().mat = "overlay_line";
  return g;
}

}  // namespace game
