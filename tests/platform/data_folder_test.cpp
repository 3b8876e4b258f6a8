// Text files under the data folder: round trip, nested names, and names that would leave it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "platform/core/data_folder.h"

using eng::DataFolder;

TEST(DataFolder, WritesAndReadsNestedFilesAndRefusesNamesOutsideIt) {
  char tmpl[] = "/tmp/wordgame-data-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  DataFolder d(tmpl);
  ASSERT_TRUE(d.write_text("/levels/3", "{\"a\":[]}\n"));
  EXPECT_EQ(d.read_text("/levels/3").value(), "{\"a\":[]}\n");
  EXPECT_TRUE(d.exists("/levels/3"));
  std::string err;
  EXPECT_FALSE(d.read_text("/missing.txt", &err));
  EXPECT_NE(err.find("cannot read"), std::string::npos);
  using namespace std::string_view_literals;
  for (std::string_view bad : {"/../etc/passwd"sv, "../x"sv, "/a/../../b"sv, ""sv, "/"sv, "a\0b"sv}) {
    EXPECT_FALSE(d.resolve(bad)) << bad;
  }
  EXPECT_FALSE(d.write_text("/../escape.txt", "x", &err));
  EXPECT_NE(err.find("not a file name inside the data folder"), std::string::npos);
  EXPECT_EQ(d.resolve("/en/all_levels.txt").value(), std::string(tmpl) + "/en/all_levels.txt");
  std::system((std::string("rm -rf ") + tmpl).c_str());
}

// An append adds to the end of the file (making it when missing), only inside the folder; a full
// path under the root gives back its name.
TEST(DataFolder, AppendsInsideTheFolderAndNamesItsPaths) {
  char tmpl[] = "/tmp/wordgame-data-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  DataFolder d(tmpl);
  const std::string root = tmpl;
  EXPECT_EQ(d.append_text("/tags.txt", "a,1\n"), DataFolder::Appended::ok);
  EXPECT_EQ(d.append_text("/tags.txt", "b,2\n"), DataFolder::Appended::ok);
  EXPECT_EQ(d.read_text("/tags.txt").value(), "a,1\nb,2\n");
  EXPECT_EQ(d.append_text("/../escape.txt", "x"), DataFolder::Appended::unsafe_name);
  EXPECT_EQ(d.append_text("/no_folder/x.txt", "x"), DataFolder::Appended::not_opened);
  const std::pair<std::string, std::string> names[] = {
      {root + "/en/all_levels.txt", "/en/all_levels.txt"},
      {root + "/", ""},
      {root, ""},
      {root + "x/file", ""},
      {"/elsewhere/file", ""},
  };
  for (const auto& [path, name] : names) EXPECT_EQ(d.name_of(path), name) << path;
  EXPECT_EQ(d.resolve(d.name_of(root + "/tags.txt")).value(), root + "/tags.txt");
  std::system((std::string("rm -rf ") + tmpl).c_str());
}

// A named pipe (or anything else that is not a regular file) is refused at once, never waited on.
TEST(DataFolder, ReadsOnlyRegularFilesWithoutWaitingOnAPipe) {
  char tmpl[] = "/tmp/wordgame-data-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  DataFolder d(tmpl);
  ASSERT_EQ(mkfifo((std::string(tmpl) + "/all_levels.txt").c_str(), 0600), 0);
  std::string err;
  EXPECT_FALSE(d.read_text("/all_levels.txt", &err));
  EXPECT_NE(err.find("not a regular file"), std::string::npos) << err;
  ASSERT_TRUE(d.write_text("/en/x.txt", "ok"));
  EXPECT_FALSE(d.read_text("/en", &err)) << "a folder is not a file";
  std::system((std::string("rm -rf ") + tmpl).c_str());
}
