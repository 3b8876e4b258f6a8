#include "meaning/meaning_shelf.h"

#include "board/language_table.h"
#include "platform/core/data_folder.h"
#include "platform/core/log.h"

namespace game {

MeaningShelf::MeaningShelf(std::string assets_dir, eng::Log& log, StillComing still_coming)
    : assets_dir_(std::move(assets_dir)), log_(log), still_coming_(std::move(still_coming)) {}

std::string MeaningShelf::file_of(int32_t lang) {
  // Named by the language's code; a language without a free sense source ships no file, and its
  // words have no meaning.
  const auto row = board::language_from_stored(lang);
  return row ? "/levels/meanings-" + std::string(board::language_row(*row).code) + ".txt" : std::string();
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
