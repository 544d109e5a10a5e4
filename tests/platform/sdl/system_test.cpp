#include "platform/sdl/system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vurna {
namespace {

TEST(SystemBrowser, FindsAPageOnTheSiteOrInTheLocalFolder) {
  ConsoleLog log;
  EXPECT_EQ(SystemBrowser("https://example.org/", "/site", log).urlOf("/category/Escape"),
            "https://example.org/category/Escape");
  EXPECT_EQ(SystemBrowser("", "/my games/é #1%/bin/../site", log).urlOf("/hints/a-2.html"),
            "file:///my%20games/%C3%A9%20%231%25/site/hints/a-2.html");

  const std::filesystem::path folder = executableFolder().parent_path();
  EXPECT_THAT(SystemBrowser("", folder.parent_path(), log).urlOf("/" + folder.filename().string()),
              testing::EndsWith("/sdl/index.html"));
}

}  // namespace
}  // namespace vurna
