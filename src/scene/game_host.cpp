#include "scene/game_host.h"

#include "board/auto_levels.h"
#include "board/language_table.h"
#include "board/read_data.h"
#include "bonus/bonus_words.h"
#include "flow/licence_notices.h"
#include "bonus/daily_puzzle.h"
#include "flow/gui_manager.h"
#include "flow/pref_keys.h"
#include "flow/stored_values.h"
#include "meaning/meaning_card.h"
#include "platform/prefs/file_prefs.h"
#include "platform/scene/game_object.h"
#include "platform/services/local_ad_network.h"
#include "platform/services/local_store.h"
#include "platform/text/log_text.h"
#include "platform/text/utf8.h"
#include "platform/ui/animator.h"
#include "platform/ui/text.h"
#include "scene/celebration.h"
#include "scene/screen_layout.h"
#include "services/ads_manager.h"
#include "services/in_app_p.h"
#include "shipped/shipped_data.h"
#include "sound/audio_manager.h"
#include "wheel/wheel_spin.h"

namespace game {

namespace {

// A missing text component and an empty text both give "", so callers needn't test the id first.
std::string text_of(const eng::Scene& s, eng::ObjectId id) {
  const eng::Text* t = s.component<eng::Text>(id);
  return t ? t->text() : std::string();
}

// Whether a panel is on the screen: active, and for a box that hides with its "hide" flag (it
// stays active when hidden), that flag false.
bool shown(const eng::Scene& s, eng::ObjectId id) {
  const eng::GameObject* o = s.get(id);
  if (!o || !o->active_in_hierarchy()) return false;
  const auto* anim = o->get<eng::Animator>();
  // An object without an Animator has no "hide" flag, so being active is enough for it to count as
  // shown.
  return !anim || !anim->get_bool("hide");
}

// The power box while it is open: the power whose picture it shows, its message line (empty
// while hidden) and whether it offers the buy button.
nlohmann::json power_box(const eng::Scene& s, const GUI_Manager& gui) {
  // A closed box is reported as JSON null, which a reader can tell from an open box with an empty
  // message.
  if (!shown(s, gui.buy_power)) return nullptr;
  int icon = -1;
  // Stays -1 when no icon is active; if several were active, the last one would be reported.
  for (std::size_t i = 0; i < gui.buy_power_icons.size(); ++i)
    if (const eng::GameObject* o = s.get(gui.buy_power_icons[i]); o && o->active_self()) icon = static_cast<int>(i);
  const eng::GameObject* info = s.get(gui.info_txt.id);
  const eng::GameObject* buy = s.get(gui.Buy_btn);
  return {{"icon", icon},
          {"text", info && info->active_in_hierarchy() ? text_of(s, gui.info_txt.id) : ""},
          {"buy", buy && buy->active_in_hierarchy()}};
}

// The panels the state reports, by the fields of GUI_Manager and read_Data that hold them.
void add_panels(const eng::Scene& s, const GUI_Manager* gui, const read_Data* data, nlohmann::json& out) {
  // Set to an array before anything is added, so a screen with no panels gives [] and not null,
  // and the caller can go on adding to it.
  out = nlohmann::json::array();
  auto add = [&](eng::ObjectId id) {
    // The dereference relies on shown(), which is false for an id with no object.
    if (shown(s, id)) out.push_back(s.get(id)->name());
  };
  if (gui) {
    for (eng::ObjectId id : {gui->P_home, gui->P_Settings, gui->P_store, gui->P_wheel, gui->P_lang, gui->info,
                             gui->stop_tap, gui->buy_power, gui->watch_ads_box})
      add(id);
  }
  if (data) add(data->Lev_panel);
  // The full-screen adverts of the local network (the banner has its own field in "ads").
  for (const char* advert : {"ad_interstitial", "ad_rewarded"}) add(s.find_any(advert));
}

// The prize wheel: whether a spin is turning, the angle last put on the wheel (degrees, the run-up
// angle while turning), the prize stored for a paid spin not yet given (prize + 1, else 0), the
// last prize drawn (-1 before any) and how many lamps are lit.
nlohmann::json wheel_state(const eng::Scene& s, const GUI_Manager* gui) {
  const wheel_spin* w = gui ? s.component<wheel_spin>(gui->_Wheel) : nullptr;
  int lit = 0;
  // Picture 1 of `light_` is the lit one, so the count needs at least two pictures; with fewer, or
  // with no wheel, it stays 0.
  if (w && w->light_.size() >= 2)
    for (const auto& lamp : w->led_L)
      if (const eng::Image* img = lamp.get(s); img && img->picture() == w->light_[1]) ++lit;
  // The pending prize comes from the preferences and not from the wheel, so it is reported even
  // when the wheel component is absent.
  return {{"spinning", w && w->spinning()},
          {"angle", w ? w->v.z : 0.0f},
          {"pending", read_stored(s.prefs(), keys::wheel_pending)},
          {"prize", w ? w->index_spin() : -1},
          {"lit", lit}};
}

// The meaning card while it is open: the word, its part of speech and senses ("" and none
// without a meaning), and whether it waits for its book.
nlohmann::json meaning_state(const meaning_card* card) {
  if (!card || !card->is_open()) return nullptr;
  return {{"word", card->shown_word()},
          {"pos", card->shown_pos()},
          {"senses", card->shown_senses()},
          {"loading", card->loading()}};
}

}  // namespace

GameHost::GameHost(GameOptions options, SceneSetup setup, ServiceSetup services)
    : options_(std::move(options)),
      setup_(std::move(setup)),
      service_setup_(std::move(services)),
      random_(options_.seed) {
  // Without a calendar from the caller, the options point at the host's own member. Later code can
  // then use `options_.calendar` without a null test, and launch() must come after this.
  if (!options_.calendar) options_.calendar = &calendar_;
  launch();
}

GameHost::GameHost(InSteps, GameOptions options, SceneSetup setup, ServiceSetup services)
    : options_(std::move(options)),
      setup_(std::move(setup)),
      service_setup_(std::move(services)),
      random_(options_.seed) {
  if (!options_.calendar) options_.calendar = &calendar_;
}

GameHost::~GameHost() {
  if (services_) services_->attach(nullptr);
  scene_.reset();
  flush_saves();  // quitting is the last chance for values a failed save left in memory
  services_.reset();  // after the scene, whose components use them; cancels requests in flight
}

void GameHost::launch() {
  next_step_ = LaunchStep::kStores;
  while (!launch_step()) {
  }
}

bool GameHost::launch_step() {
  switch (next_step_) {
    case LaunchStep::kStores:
      launch_stores();
      next_step_ = LaunchStep::kBuild;
      return false;
    case LaunchStep::kBuild:
      roots_ = {};
      grid_ = {};
      if (is_grid())
        grid_ = build_grid_scene(*scene_);
      else
        roots_ = build_game_scene(*scene_, options_);
      if (setup_) setup_(*scene_);
      next_step_ = LaunchStep::kWake;
      return false;
    case LaunchStep::kWake:
      scene_->launch();
      scene_->step_frame();
      next_step_ = LaunchStep::kDone;
      return true;
    case LaunchStep::kDone:
      return true;
  }
  return true;
}

void GameHost::launch_stores() {
  if (services_) services_->attach(nullptr);
  scene_.reset();  // the scene goes before the store it writes to, and before its services
  services_.reset();
  const bool stored = options_.open_prefs || !options_.data_dir.empty();
  flush_saves();  // a relaunch, like a quit, saves what it can
  if (stored && !(prefs_ && (prefs_in_memory_ || prefs_->save_failing()))) {
    // A store that fell back to memory (the data folder or the browser's storage could not be
    // used), or whose saves fail, is kept across a restart, so what was played this session is
    // not lost.
    prefs_.reset();
#ifdef __EMSCRIPTEN__
    // The page has no data folder: its store is the browser's (open_prefs), and the preference
    // file's code stays out of its download.
    auto opened = options_.open_prefs ? options_.open_prefs(log_) : eng::FilePrefs::memory_only({});
#else
    eng::FileLayer& files = options_.files ? *options_.files : eng::system_files();
    auto opened = options_.open_prefs ? options_.open_prefs(log_)
                                      : eng::FilePrefs::open(options_.data_dir, kPrefsFile, log_, files);
#endif
    prefs_ = std::move(opened.store);
    prefs_in_memory_ = opened.in_memory;
  } else if (!prefs_) {
    prefs_ = std::make_unique<eng::MemoryPrefs>();
    prefs_in_memory_ = true;
  }
  const uint64_t seed = options_.fixed_seed ? options_.seed : eng::entropy_seed();
  random_.reseed(seed);
  // Logged so that a run seen to go wrong can be played again with --seed.
  if (!options_.fixed_seed) log_.line("random: seed " + std::to_string(seed) + " from the system's entropy");
  services_ = std::make_unique<eng::Services>();
  // A store in memory keeps its payments in memory too: the folder is not this game's to write.
  auto store = std::make_unique<eng::LocalStore>(prefs_in_memory_ ? std::string() : options_.data_dir,
                                                 options_.services.store_catalogue, log_,
                                                 options_.files ? *options_.files : eng::system_files());
  if (options_.store_area && !prefs_in_memory_) store->keep_in(*options_.store_area, kStorePaymentsKey);
  services_->local_store = store.get();
  services_->purchase = std::move(store);
  auto ads = std::make_unique<eng::LocalAdNetwork>(log_);
  const ServiceSettings& ad_settings = options_.services;
  ads->set_interstitial_cap(
      {ad_settings.interstitial_first_level,
       static_cast<int64_t>(ad_settings.interstitial_gap_seconds * eng::kFramesPerSecond + 0.5f)},
      [prefs = prefs_.get()] { return read_stored(*prefs, keys::lev); });
  services_->local_ads = ads.get();
  services_->ads = std::move(ads);
  services_->opener = std::make_unique<eng::RecordingOpener>(log_);
  if (service_setup_) service_setup_(*services_, log_);
  scene_ = std::make_unique<eng::Scene>(log_, *prefs_, random_);
  scene_->set_services(services_.get());
  services_->attach(scene_.get());
}

void GameHost::flush_saves() {
  if (prefs_ && prefs_->save_failing() && prefs_->saves_can_resume()) prefs_->save();
}

nlohmann::json GameHost::state() {
  const eng::Scene& s = *scene_;
  if (is_grid()) {
    const auto* shared = grid_.shared.get();
    return {{"scene", GameOptions::kGridScene},
            {"frame", s.frame()},
            {"words", shared ? shared->words : ""},
            {"pos_letter", shared ? shared->pos_letter.size() : 0},
            {"pressed", shared && shared->check_down}};
  }
  const auto* gui = s.component<GUI_Manager>(roots_.gui);
  const auto* data = s.component<read_Data>(roots_.main_camera);
  const auto* audio = s.component<Audio_Manager>(roots_.gui);
  nlohmann::json j = nlohmann::json::object();
  j["scene"] = GameOptions::kGameScene;
  j["frame"] = s.frame();
  j["level"] = gui ? gui->PLayer_lev : 0;
  j["coins"] = read_stored(s.prefs(), keys::coins);
  j["lang"] = read_stored(s.prefs(), keys::lang);
  j["word_list"] = data ? data->word_list : std::vector<std::string>{};
  j["lettter_cell_pos"] = data ? data->lettter_cell_pos : std::vector<std::string>{};
  j["letters"] = data ? data->_list_letter : std::vector<std::string>{};
  j["record"] = data ? data->built_record() + 1 : 0;
  j["list"] = data ? data->list_name() : "";
  j["counter"] = data ? text_of(s, data->word_Display.id) : "";
  j["coins_display"] = gui ? text_of(s, gui->Coins_Display.id) : "";
  j["level_label"] = gui ? text_of(s, gui->lev_Display.id) : "";
  add_panels(s, gui, data, j["panels"]);
  const auto* bonus = s.component<bonus_words>(roots_.game_manager);
  if (bonus && shown(s, bonus->P_bonus)) j["panels"].push_back("P_bonus");
  if (const auto* party = s.component<celebration>(data ? data->Lev_panel : eng::ObjectId{}); party && shown(s, party->layer))
    j["panels"].push_back("celebration");
  const auto* notices = s.component<licence_notices>(roots_.gui);
  if (notices && shown(s, notices->P_notices)) j["panels"].push_back("P_notices");
  j["bonus"] = {{"jar", bonus ? bonus->jar() : 0},
                {"found", bonus ? bonus->found_words() : std::vector<std::string>{}}};
  const auto* daily = s.component<daily_puzzle>(roots_.gui);
  j["daily"] = {{"date", daily ? eng::format_date(daily->today()) : ""},
                {"done", daily && daily->done_today()},
                {"streak", daily ? daily->streak_today() : 0},
                {"playing", data && data->playing_daily() && data->has_hidden_cell()},
                {"available", daily && !daily->list_of_language().empty()}};
  j["saves"] = {{"failing", s.prefs().save_failing()}, {"notice", shown(s, s.find_any("save_notice"))}};
  if (options_.shipped) {
    // What has arrived of the stored language's files (the page fetches them after its first frame).
    const ShippedData::Status d = options_.shipped->status(ShippedData::code_of_stored(read_stored(s.prefs(), keys::lang)));
    j["data"] = {{"parts", d.parts}, {"parts_here", d.parts_here}, {"dictionary", d.dictionary},
                 {"daily", d.daily}, {"failures", d.failures}};
  }
  j["wheel"] = wheel_state(s, gui);
  j["meaning"] = meaning_state(s.component<meaning_card>(roots_.gui));
  if (j["meaning"] != nullptr) j["panels"].push_back("P_meaning");
  j["powers"] = nlohmann::json::array();
  for (int i = 0; i < 4; ++i) j["powers"].push_back(gui ? gui->stored_power(gui->Get_power_name(i)) : -1);
  j["power_box"] = gui ? power_box(s, *gui) : nlohmann::json(nullptr);
  const eng::AudioSource* music = audio ? audio->MBG.get(s) : nullptr;
  j["music"] = {{"clip", music && music->clip() ? music->clip()->name : ""},
                {"playing", music && music->is_playing()}};
  const eng::AudioSource* fx = audio ? audio->box.get(s) : nullptr;
  j["sound"] = fx ? fx->last_started() : "";
  const auto* ads = s.component<Ads_Manager>(roots_.gui);
  j["ads"] = {{"banner", services_->local_ads && services_->local_ads->banner_shown()},
              {"interstitial_loaded", ads && ads->interstitial && ads->interstitial->IsLoaded()},
              {"reward_loaded", ads && ads->rewardBasedVideo && ads->rewardBasedVideo->IsLoaded()}};
  const eng::LocalStore* store = services_->local_store;
  j["store"] = {{"initialized", store && store->initialized()},
                {"sheet", store && store->sheet_shown()},
                {"unacknowledged", store ? store->unacknowledged().size() : 0},
                {"prices", nlohmann::json::array()}};
  if (const auto* shop = s.component<in_app_p>(roots_.gui)) {
    for (const auto& price : shop->pack_prices) j["store"]["prices"].push_back(text_of(s, price.id));
    j["store"]["note"] = text_of(s, shop->store_note.id);
  }
  const eng::GameObject* prompt = s.get(s.find_any("btn_rate"));
  j["rate_prompt"] = prompt && prompt->active_in_hierarchy();
  return j;
}

std::vector<eng::ObjectId> GameHost::spell_buttons(std::string_view word, std::string& error) {
  const eng::Scene& s = *scene_;
  const auto* data = s.component<read_Data>(roots_.main_camera);
  if (!data || data->_list_letters.empty()) {
    error = "no letter wheel";
    return {};
  }
  // A typed word is written as the wheel writes the board's language: "straße" spells STRASSE,
  // "café" CAFE (a letter outside the alphabet stays, and no button will match it).
  std::string written(word);
  if (const auto lang = board::language_from_stored(data->lang)) {
    if (auto w = board::wheel_form(word, *lang)) written = std::move(*w);
  }
  const std::vector<std::string> wanted = text::letters(written);
  if (wanted.empty()) {
    error = "spell takes a word of well-formed UTF-8";
    return {};
  }
  // Each button once, matched by the label it shows now (after any shuffle).
  std::vector<bool> used(data->_list_letters.size(), false);
  std::vector<eng::ObjectId> path;
  for (const std::string& letter : wanted) {
    bool found = false;
    for (std::size_t i = 0; i < data->_list_letters.size() && !found; ++i) {
      if (used[i]) continue;
      const eng::GameObject* b = s.get(data->_list_letters[i]);
      if (!b || !b->active_in_hierarchy()) continue;
      const eng::GameObject* label = b->child_object(0);
      if (label && text_of(s, label->id()) == letter) {
        used[i] = true;
        path.push_back(b->id());
        found = true;
      }
    }
    if (!found) {
      error = "the wheel cannot spell " + text::quoted(word) + " (no free button " + text::quoted(letter) + ")";
      return {};
    }
  }
  return path;
}

bool GameHost::game_command(const std::vector<std::string>& words, std::string& reply) {
  if (words[0] == "reload-levels") {
    auto* lists = scene_->component<Auto_levels>(roots_.main_camera);
    if (words.size() != 1 || !lists) {
      reply = lists ? "error: reload-levels takes no arguments" : "error: this scene has no level lists";
      return true;
    }
    // Tool mode: the flag is taken up by Auto_levels in the next frame.
    lists->Create_lev = true;
    advance(1);
    const Auto_levels::Reload& r = lists->last_reload();
    reply = r.ok ? "ok" : "error: " + r.message;
    return true;
  }
  if (words[0] == "key") {
    auto key = words.size() == 2 ? eng::key_from_name(words[1]) : std::nullopt;
    if (!key) {
      reply = "error: key takes one key name (space, back)";
      return true;
    }
    scene_->keys().push_down(*key);
    reply = "ok";
    return true;
  }
  if (words[0] == "service") {
    reply = service_command(words);
    return true;
  }
  if (words[0] == "clock") {
    reply = clock_command(words);
    return true;
  }
  return false;
}

void GameHost::set_screen_size(eng::Vec2 pixels) {
  // The camera gets the size first, so the layout is applied with the new size in place. The grid
  // scene has no screen_layout and only its camera changes.
  scene_->camera().set_screen_size(pixels);
  if (auto* layout = scene_->component<screen_layout>(roots_.canvas)) layout->apply();
}

std::string GameHost::clock_command(const std::vector<std::string>& w) {
  if (w.size() == 1) return eng::format_date(options_.calendar->today());
  const auto date = w.size() == 2 ? eng::parse_date(w[1]) : std::nullopt;
  if (!date) return "error: clock takes a date YYYY-MM-DD";
  // The date is set on the calendar, which outlives the scene, so it still holds after a restart.
  options_.calendar->set_today(*date);
  // The home screen shows the new day's streak at once.
  if (auto* daily = scene_->component<daily_puzzle>(roots_.gui)) daily->show_daily();
  return "ok";
}

// Always succeeds and leaves `error` alone. Object ids and references to the scene or services
// taken earlier are stale afterwards, and so is a reference to the preferences if the store was
// reopened.
bool GameHost::restart(std::string& error) {
  launch();
  return true;
}

// The local backends' test drives: the store's initialisation failure, redelivery and a stop
// before the acknowledgement; the advert network's double reward and events from a worker thread.
std::string GameHost::service_command(const std::vector<std::string>& w) {
  static const char* kUsage =
      "error: service takes store-init-fail REASON, redeliver, stop-before-ack, reward-twice or events-off-thread";
  if (w.size() < 2) return kUsage;
  eng::LocalStore* store = services_->local_store;
  eng::LocalAdNetwork* ads = services_->local_ads;
  const std::string& cmd = w[1];
  std::string error;
  if (cmd == "store-init-fail") {
    // The checks go from the command's form to its state: number of words, then the reason's name,
    // then whether a local store is there, and last whether the store accepts the request.
    if (w.size() != 3) return "error: service store-init-fail takes a reason name";
    auto reason = eng::init_failure_from_name(w[2]);
    if (!reason) return "error: no initialisation failure reason named " + text::quoted(w[2]);
    if (!store) return "error: the store is not the local one";
    if (!store->fail_initialization(*reason, error)) return "error: " + error;
    return "ok";
  }
  // Of the commands, only store-init-fail takes an argument, so this one test covers the rest. A
  // lone unknown name passes it and reaches the usage text at the end.
  if (w.size() != 2) return "error: service " + text::quoted(cmd) + " takes no argument";
  if (cmd == "redeliver" || cmd == "stop-before-ack") {
    if (!store) return "error: the store is not the local one";
    if (cmd == "stop-before-ack") store->stop_before_acknowledgement();
    else if (!store->redeliver(error)) return "error: " + error;
    return "ok";
  }
  if (cmd == "reward-twice" || cmd == "events-off-thread") {
    if (!ads) return "error: the advert network is not the local one";
    if (cmd == "reward-twice") ads->report_reward_twice();
    else ads->deliver_off_thread();
    return "ok";
  }
  return kUsage;
}

}  // namespace game
