/*
 * Fetches a language's meanings file once and delays parsing it until a card asks. book() goes
 * through want() to start the fetch, the callback leaves the text in that language's entry, and
 * the next book() call turns it into a book.
 */
#include "meaning/meaning_shelf.h"

#include "board/language_table.h"
#include "platform/core/log.h"
#include "platform/services/file_fetcher.h"

namespace game {

MeaningShelf::MeaningShelf(std::shared_ptr<eng::FileFetcher> fetcher, std::string folder, eng::Log& log)
    : fetcher_(std::move(fetcher)), folder_(std::move(folder)), log_(log) {}

std::string MeaningShelf::file_of(int32_t lang) {
  // The table names it; a language without a free sense source has none, and its words have no
  // meaning (nothing is asked for).
  const auto row = board::language_from_stored(lang);
  return row ? std::string(board::language_row(*row).meanings) : std::string();
}

void MeaningShelf::want(int32_t lang) {
  if (books_.count(lang)) return;
  // Made before the fetch, so the check above also stops a repeat request after a failure.
  Entry& entry = books_[lang];
  const std::string file = file_of(lang);
  if (file.empty() || !fetcher_) {
    entry.settled = true;
    return;
  }
  const std::string name = folder_ + file;
  std::weak_ptr<bool> alive = alive_;
  fetcher_->fetch(name, [this, alive, lang, name](eng::FileFetcher::Result r) {
    if (alive.expired()) return;
    Entry& e = books_[lang];
    e.settled = true;
    if (r.ok) {
      e.text = std::move(r.bytes);
    } else {
      log_.line("Meanings: not loaded from " + name + " (" + r.error + "); its words show no meaning");
    }
    if (e.awaited && on_arrival) on_arrival();
  });
}

MeaningShelf::Status MeaningShelf::book(int32_t lang, std::shared_ptr<const MeaningBook>& book) {
  want(lang);
  Entry& entry = books_[lang];
  if (!entry.settled) {
    // Set only after want() returns, so a fetcher that answers at once never triggers on_arrival.
    entry.awaited = true;
    return Status::Loading;
  }
  if (entry.text) {
    int32_t dropped = 0;
    entry.book = MeaningBook::parse(std::move(*entry.text), &dropped);
    // A moved-from optional still holds a value; without this, the next call would parse again and
    // replace the book.
    entry.text.reset();
    if (dropped)
      log_.line("Meanings: " + std::to_string(dropped) + " lines of " + folder_ + file_of(lang) + " skipped");
  }
  book = entry.book;
  return book ? Status::Ready : Status::Missing;
}

}  // namespace game
