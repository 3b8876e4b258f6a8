// Makes the page's app icons at build time with the game's own painter and font:
//   wordgame-web-assets FONT.ttf OUTDIR   writes icon-48.png (the page's own icon, small to load),
//                                         icon-192.png, icon-512.png, icon-maskable-512.png
// Exits with status 1 and one line on standard error when the font or a file fails.
#include <iostream>
#include <string>

#include "app/app_icon.h"
#include "platform/core/log.h"
#include "platform/render/font_atlas.h"
#include "platform/render/png_file.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: wordgame-web-assets FONT.ttf OUTDIR\n";
    return 1;
  }
  eng::Log log;
  log.add_sink([](const std::string& line) { std::cerr << "wordgame-web-assets: " << line << "\n"; });
  eng::FontAtlas font;
  if (!font.load_file(argv[1], log)) return 1;
  font.bake(app::kAppIconLetters);
  struct Icon {
    const char* file;
    int size;
    bool maskable;
  };
  for (const Icon& icon :
       {Icon{"icon-48.png", 48, false}, Icon{"icon-192.png", 192, false}, Icon{"icon-512.png", 512, false}, Icon{"icon-maskable-512.png", 512, true}}) {
    std::string error;
    const std::string path = std::string(argv[2]) + "/" + icon.file;
    if (!eng::write_png(path, icon.size, icon.size, app::paint_app_icon(icon.size, icon.maskable, font), error)) {
      std::cerr << "wordgame-web-assets: " << error << "\n";
      return 1;
    }
  }
  return 0;
}
