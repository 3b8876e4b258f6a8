#pragma once
// A probe of the online dictionary: at start-up, one GET of the JSON lemma entry of "lamp" from
// the dictionary host, whose answer (or network error) goes to the log. The answer is outside
// text: it is logged escaped to one line and cut at 4 KB, with a note of the cut.
#include <string>

#include "platform/scene/component.h"

namespace game {

class get_data : public eng::ComponentOf<get_data> {
 public:
  /// HOST or HOST:PORT of the dictionary service (the scene's setting); empty: the probe is off.
  std::string dict_host;

  static constexpr const char* kPath = "/json/lemma/lamp";
  static constexpr std::size_t kMaxLoggedBytes = 4096;

  void start() override;

 private:
  /// The timed routine: sends the request, waits across frames, logs the outcome.
  eng::RoutineFn GetText();
};

/// Whether `host` is a HOST or HOST:PORT that can stand in an address as it is (letters, digits,
/// '.', '-', a port from 1 to 65535); anything else could change the address's meaning.
bool valid_dict_host(const std::string& host);

}  // namespace game
