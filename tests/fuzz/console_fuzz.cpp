// Fuzzes the console: the input's lines run as commands against a fresh game on its memory store.
// Every command answers exactly one line, and the game's state always reads back as JSON.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "platform/console/console.h"
#include "scene/game_host.h"

namespace {

void expect(bool ok, const char* what) { fuzz::check(ok, "console fuzz", what); }

// A long run of frames is the same code a short one is; it is cut so an input stays quick.
class ShortHost : public game::GameHost {
 public:
  ShortHost() : GameHost(game::GameOptions{}) {}
  void advance(int64_t n) override { GameHost::advance(std::min<int64_t>(n, kMaxFrames)); }
  static constexpr int64_t kMaxFrames = 240;
};

constexpr std::size_t kMaxCommands = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  ShortHost host;
  eng::Console console(host);
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  for (std::size_t n = 0; n < kMaxCommands && !rest.empty() && !console.quit_requested(); ++n) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    const std::string reply = console.execute(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
    expect(!reply.empty() && reply.find('\n') == std::string::npos, "a reply is not one line");
    const std::string state = console.execute("state");
    expect(nlohmann::json::accept(state), "state does not parse");
  }
  return 0;
}
