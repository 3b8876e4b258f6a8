#include "meaning/meaning_shelf.h"

#include "platform/core/data_folder.h"
#include "platform/core/log.h"

namespace game {

namespace {

// The meanings file of each stored language, by the list's language code.
struct MeaningFile {
  int32_t lang;
  const char* code;
};
constexpr MeaningFile kMeaningFiles[] = {{1, "en"}, {2, "tr"}};

}  // namespace

MeaningShelf::MeaningShelf(std::string assets_dir, eng::Log& log, StillComing still_coming)
    : assets_dir_(std::move(assets_dir)), log_(log), still_coming_(std::move(still_coming)) {}

std::string MeaningShelf::file_of(int32_t lang) {
  for (const MeaningFile& f : kMeaningFiles)
    if (f.lang == lang) return std::string("/levels/meanings-") + f.code + ".txt";
  return {};
}

MeaningShelf::Status MeaningShelf::book(int32_t lang, std::shared_ptr<const MeaningBook>& book) {
  if (auto it = books_.find(lang); it != books_.end()) {
    book = it->second;
    return book ? Status::Ready : Status::Missing;
  }
  const std::string file = file_of(lang);
  if (file.empty()) {
    books_[lang] = nullptr;
    return Status::Missing;
  }
  eng::DataFolder assets(assets_dir_);
  std::string error;
  auto text = assets.read_text(file, &error);
  if (!text) {
    if (still_coming_ && still_coming_(file)) return Status::Loading;
    log_.line("Meanings: not loaded from " + assets_dir_ + file + " (" + error + "); its words show no meaning");
    books_[lang] = nullptr;
    return Status::Missing;
  }
  int32_t dropped = 0;
  book = MeaningBook::parse(std::move(*text), &dropped);
  if (dropped) log_.line("Meanings: " + std::to_string(dropped) + " lines of " + file + " skipped");
  books_[lang] = book;
  return Status::Ready;
}

}  // namespace game
