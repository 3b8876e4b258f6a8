#pragma once
// The meanings books of the languages, read only when a card first needs one: the desktop reads
// the file on the first tap; the page fetches it after its first frame and says, until the fetch
// has settled, that it is still coming (the card shows "Loading…" and asks again each frame).
// A file that cannot be read is said once in the log; its words then have no meaning.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "meaning/meaning_book.h"

namespace eng {
class Log;
}

namespace game {

class MeaningShelf {
 public:
  enum class Status { Loading, Ready, Missing };
  /// Whether the page's fetch of a file (its path under the assets folder) has not settled yet.
  using StillComing = std::function<bool(const std::string& path)>;

  MeaningShelf(std::string assets_dir, eng::Log& log, StillComing still_coming = {});

  /// The book of stored language `lang` ("lang"'s value): read now when it is there, else
  /// Loading while it is still coming, else Missing. `book` is set when Ready.
  Status book(int32_t lang, std::shared_ptr<const MeaningBook>& book);

  /// The file of a stored language under the assets folder ("/levels/meanings-en.txt"), or "".
  static std::string file_of(int32_t lang);

 private:
  std::string assets_dir_;
  eng::Log& log_;
  StillComing still_coming_;
  std::map<int32_t, std::shared_ptr<const MeaningBook>> books_;  // read, or null: missing
};

}  // namespace game
