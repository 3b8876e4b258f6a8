// A language's shipped files, read from the assets folder the first time the language is wanted:
// its level list, its daily list and its bonus dictionary, named by its row of the language table.
// Or, in the page, taken from the shipped data as it arrives.
#include "board/auto_levels.h"
#include "bonus/bonus_words.h"
#include "bonus/daily_puzzle.h"
#include "platform/core/data_folder.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "scene/scene_builder.h"
#include "scene/scene_parts.h"
#include "shipped/shipped_data.h"

namespace game {

void load_language_files(const LanguageFiles& into, board::Language lang, const std::string& assets_dir,
                         eng::Log& log) {
  const board::LanguageRow& row = board::language_row(lang);
  eng::DataFolder assets(assets_dir);
  std::string missing;
  auto read = [&](std::string_view name) {
    std::string error;
    auto text = assets.read_text("/levels/" + std::string(name), &error);
    if (!text) missing += (missing.empty() ? "" : ", ") + std::string(name) + " (" + error + ")";
    return text;
  };
  if (into.lists) {
    auto text = read(row.level_list);
    into.lists->list_of(lang) = text ? LevelList(Auto_levels::split_records(*text)) : LevelList();
  }
  if (into.daily) {
    if (auto text = read(row.daily_list)) into.daily->daily_of(lang) = LevelList(Auto_levels::split_records(*text));
  }
  if (into.bonus) {
    if (auto text = read(row.dictionary)) into.bonus->dictionary_of(lang) = WordDictionary::parse(*text).dictionary;
  }
  if (!missing.empty())
    log.line("Language " + std::string(row.code) + ": not loaded from " + assets_dir + "/levels: " + missing +
             "; it plays without them");
}

bool take_shipped_data(eng::Scene& s, const GameScene& roots, const ShippedData& data) {
  bool moved = false;
  auto* lists = s.component<Auto_levels>(roots.main_camera);
  auto* bonus = s.component<bonus_words>(roots.game_manager);
  auto* daily = s.component<daily_puzzle>(roots.gui);
  for (const board::LanguageRow& row : board::kLanguages) {
    // The lists fill in place as their parts arrive: taking them once is enough.
    if (lists && lists->list_of(row.id).empty()) lists->list_of(row.id) = data.levels(row.code);
    if (daily && daily->daily_of(row.id).empty()) daily->daily_of(row.id) = data.daily(row.code);
    if (!bonus) continue;
    bonus->dict_coming[static_cast<std::size_t>(row.id)] = data.dictionary_coming(row.code);
    if (!bonus->dictionary_of(row.id) && data.dictionary(row.code))
      moved |= bonus->dictionary_arrived(row.id, data.dictionary(row.code));
  }
  return moved;
}

}  // namespace game
