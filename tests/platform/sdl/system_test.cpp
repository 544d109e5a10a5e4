/*
 * Compares addresses built from page paths, and data folders chosen from two strings, with the
 * expected results. dataHome gets its values as arguments, so these cases leave the real
 * environment alone.
 */
#include "platform/sdl/system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vurna {
namespace {

TEST(SystemBrowser, FindsAPageOnTheSiteOrInTheLocalFolder) {
  ConsoleLog log;
  EXPECT_EQ(SystemBrowser("https://example.org/", "/site", log).urlOf("/category/Escape"),
            "https://example.org/category/Escape");
  // With no site address the folder is used: bin/.. folds away, a space becomes %20, # becomes
  // %23, % becomes %25, and é becomes its two UTF-8 bytes, %C3%A9.
  EXPECT_EQ(SystemBrowser("", "/my games/é #1%/bin/../site", log).urlOf("/hints/a-2.html"),
            "file:///my%20games/%C3%A9%20%231%25/site/hints/a-2.html");

  // The path names a directory, so index.html is added to it. The check holds only where that
  // directory is called sdl.
  const std::filesystem::path folder = executableFolder().parent_path();
  EXPECT_THAT(SystemBrowser("", folder.parent_path(), log).urlOf("/" + folder.filename().string()),
              testing::EndsWith("/sdl/index.html"));
}

TEST(UserFolder, AnEmptyOrRelativeDataHomeCountsAsUnset) {
  const struct {
    const char* xdgDataHome;
    const char* home;
    std::optional<std::filesystem::path> folder;
  } cases[] = {
      {"/data", "/home/p", "/data"},
      {nullptr, "/home/p", "/home/p/.local/share"},
      {"", "/home/p", "/home/p/.local/share"},
      {"data", "/home/p", "/home/p/.local/share"},
      {"./data", "/home/p", "/home/p/.local/share"},
      {"", "", std::nullopt},
      {"data", "home/p", std::nullopt},
      {nullptr, nullptr, std::nullopt},
  };
  for (const auto& [xdgDataHome, home, folder] : cases) {
    SCOPED_TRACE(xdgDataHome == nullptr ? "unset" : xdgDataHome);
    EXPECT_EQ(dataHome(xdgDataHome, home), folder);
  }
}

}  // namespace
}  // namespace vurna
