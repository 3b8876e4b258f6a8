// The two level lists, read from the assets folder when the scene is built.
#include "board/auto_levels.h"
#include "platform/core/data_folder.h"
#include "platform/core/log.h"
#include "scene/scene_parts.h"

namespace game {

void load_level_lists(Auto_levels& lists, const std::string& assets_dir, eng::Log& log) {
  eng::DataFolder assets(assets_dir);
  auto load = [&](const char* name, LevelList& into) {
    std::string error;
    auto text = assets.read_text(std::string("/levels/") + name + ".txt", &error);
    if (!text) {
      log.line(std::string("Level list ") + name + " not loaded from " + assets_dir + "/levels: " + error);
      into = LevelList();
      return;
    }
    into = LevelList(Auto_levels::split_records(*text));
  };
  load("en", lists.list_levels_en);
  load("tr", lists.list_levels_tr);
}

}  // namespace game
