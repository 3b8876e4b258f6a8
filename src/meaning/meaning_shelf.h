#pragma once
// The meanings books of the languages, read only when a card first needs one, through a file
// fetcher: the desktop's reads its assets folder at once; the page's asks at the first card (its
// service worker has kept the file ahead by then), and until the file has come the shelf says it
// is Loading (the card shows "Loading…" and asks again each frame). A file that does not come is
// said once in the log; its words then have no meaning. The page's shelf outlives the scene's
// launches, so a restart keeps the books read.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>

#include "meaning/meaning_book.h"

namespace eng {
class FileFetcher;
class Log;
}  // namespace eng

namespace game {

class MeaningShelf {
 public:
  enum class Status { Loading, Ready, Missing };

  /// Files are asked of `fetcher` as `folder` + file_of(lang) ("levels/" on the desktop, "data/"
  /// on the page). `log` outlives the shelf.
  MeaningShelf(std::shared_ptr<eng::FileFetcher> fetcher, std::string folder, eng::Log& log);
  MeaningShelf(const MeaningShelf&) = delete;
  MeaningShelf& operator=(const MeaningShelf&) = delete;

  /// The book of stored language `lang` ("lang"'s value): Ready when read (`book` is set),
  /// Loading while its file is on its way (asked for now if it was not), Missing when it did not
  /// come or the language has none.
  Status book(int32_t lang, std::shared_ptr<const MeaningBook>& book);

  /// Called when a file that a card waits for (book() said Loading) has come or failed, from the
  /// fetcher's callback; a file asked for ahead of any card wakes nothing.
  std::function<void()> on_arrival;

  /// The file of a stored language ("meanings-en.txt"), or "".
  static std::string file_of(int32_t lang);

 private:
  /// Asks for the file of `lang` (nothing when asked already).
  void want(int32_t lang);

  struct Entry {
    bool settled = false;                      // false: on its way
    bool awaited = false;                      // a card asked for it while it was on its way
    std::shared_ptr<const MeaningBook> book;  // when settled: read, or null: missing
    std::optional<std::string> text;           // come but not read yet (read when a card asks again)
  };
  std::shared_ptr<eng::FileFetcher> fetcher_;
  std::string folder_;
  eng::Log& log_;
  std::map<int32_t, Entry> books_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // a late answer finds the shelf gone
};

}  // namespace game
