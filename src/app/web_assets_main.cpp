// Makes the app's icons at build time with the game's own painter and font:
//   wordgame-web-assets FONT.ttf OUTDIR            the page's icons: icon-48.png (the page's own
//                                                  icon, small to load), icon-192.png, icon-512.png,
//                                                  icon-maskable-512.png
//   wordgame-web-assets FONT.ttf OUTDIR --hicolor  the desktop's: OUTDIR/<N>x<N>/apps/wordgame.png
//                                                  for the sizes of the freedesktop icon theme
// Exits with status 1 and one line on standard error when the font or a file fails.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/app_icon.h"
#include "platform/core/log.h"
#include "platform/render/font_atlas.h"
#include "platform/render/png_file.h"

namespace {

struct Icon {
  std::string file;  // below OUTDIR
  int size;          // pixels a side
  bool maskable;
};

std::vector<Icon> page_icons() {
  return {{"icon-48.png", 48, false}, {"icon-192.png", 192, false}, {"icon-512.png", 512, false},
          {"icon-maskable-512.png", 512, true}};
}

std::vector<Icon> hicolor_icons() {
  std::vector<Icon> icons;
  for (int size : {48, 64, 128, 256, 512}) {
    const std::string side = std::to_string(size);
    icons.push_back({side + "x" + side + "/apps/wordgame.png", size, false});
  }
  return icons;
}

}  // namespace

int main(int argc, char** argv) {
  const bool hicolor = argc == 4 && std::string(argv[3]) == "--hicolor";
  if (argc != 3 && !hicolor) {
    std::cerr << "usage: wordgame-web-assets FONT.ttf OUTDIR [--hicolor]\n";
    return 1;
  }
  eng::Log log;
  log.add_sink([](const std::string& line) { std::cerr << "wordgame-web-assets: " << line << "\n"; });
  eng::FontAtlas font;
  if (!font.load_file(argv[1], log)) return 1;
  font.bake(app::kAppIconLetters);
  for (const Icon& icon : hicolor ? hicolor_icons() : page_icons()) {
    const std::filesystem::path path = std::filesystem::path(argv[2]) / icon.file;
    std::error_code made;
    std::filesystem::create_directories(path.parent_path(), made);
    std::string error;
    if (!eng::write_png(path.string(), icon.size, icon.size, app::paint_app_icon(icon.size, icon.maskable, font), error)) {
      std::cerr << "wordgame-web-assets: " << error << "\n";
      return 1;
    }
  }
  return 0;
}
