// The address openers: which addresses they refuse, and the desktop opener starting its program
// with the address as one argument, never through a shell.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/backends/desktop/xdg_opener.h"
#include "platform/core/log.h"
#include "scene/game_fixture.h"

namespace {

// One address and whether an opener must accept it; both table-driven tests below read the same
// rows.
struct Case {
  std::string url;
  bool opened;
};

// The scheme is matched without regard to case, but it must stand at the very start: a leading
// space is enough for a refusal. The last row would write a second, forged "open: " line if its
// newline reached the log.
const Case kCases[] = {
    {"https://play.example/store?id=a.b", true},
    {"HTTPS://play.example/", true},
    {"https://play.example/a b\"c'd;$(touch x)`y`|z&", true},  // passed intact, as one argument
    {"http://play.example/", false},
    {"javascript:alert(1)", false},
    {"file:///etc/passwd", false},
    {"https:", false},
    {"", false},
    {" https://play.example/", false},
    {"https://play.example/\nopen: https://forged/", false},
};

TEST(Opener, TheRecorderOpensOnlyHttpsAddresses) {
  eng::Log log;
  eng::RecordingOpener opener(log);
  for (const Case& c : kCases) {
    log.clear();
    EXPECT_EQ(opener.Open(c.url), c.opened) << c.url;
    ASSERT_EQ(log.recorded().size(), 1u) << c.url;
    if (c.opened) EXPECT_EQ(log.recorded()[0], "open: " + c.url);
    else EXPECT_EQ(log.recorded()[0].rfind("open: refused ", 0), 0u) << log.recorded()[0];
    // Holds for refusals too, so a refused address with a newline in it still takes up one line.
    EXPECT_EQ(log.recorded()[0].find('\n'), std::string::npos);
  }
}

TEST(Opener, TheDesktopOpenerPassesTheAddressAsOneArgument) {
  scene_test::TempDir dir;
  const std::string program = dir.path + "/fake-open", out = dir.path + "/args";
  {
    // The inner block closes the script before it is run; Linux refuses to execute a file that is
    // still open for writing.
    std::ofstream f(program);
    // The script writes its argument count and a newline, then the first argument with nothing
    // after it, so one intact argument gives exactly "1\n" plus the address.
    f << "#!/bin/sh\nprintf '%s\\n' \"$#\" > '" << out << "'\nprintf '%s' \"$1\" >> '" << out << "'\n";
  }
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  eng::Log log;
  eng::XdgOpener opener(log, program);
  for (const Case& c : kCases) {
    // Removes the previous case's output, which would otherwise pass for this one's.
    std::filesystem::remove(out);
    EXPECT_EQ(opener.Open(c.url), c.opened) << c.url;
    // The output may be read, or found absent, only once the started program has ended.
    opener.wait_all();
    if (!c.opened) {
      EXPECT_FALSE(std::filesystem::exists(out)) << c.url;
      continue;
    }
    std::ifstream f(out);
    std::stringstream got;
    got << f.rdbuf();
    EXPECT_EQ(got.str(), "1\n" + c.url);
  }
}

TEST(Opener, AProgramThatCannotStartIsLogged) {
  eng::Log log;
  eng::XdgOpener opener(log, "/nonexistent/opener");
  EXPECT_FALSE(opener.Open("https://play.example/"));
  EXPECT_EQ(log.recorded().back().rfind("open: cannot start /nonexistent/opener", 0), 0u);
}

}  // namespace
