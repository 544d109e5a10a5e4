/*
 * Checks how many levels are open after a first run, after wins and after reading various saved
 * files. The tests compare the stored level_var with the row of buttons on the level select, where
 * openUpTo(3) means three open and seven shut. Some use the rig's own storage, others a
 * FileStorage on a temporary folder.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "platform/file_storage.h"
#include "shell_rig.h"

namespace vurna {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

TEST(Progress, FirstRunOpensOnlyLevelOne) {
  ShellRig rig;
  rig.toLevelSelect();
  EXPECT_EQ(rig.storage().records["adFreeVurna"], (Storage::Fields{{"level_var", 1}}));
  EXPECT_EQ(rig.buttons(), "o---------");

  rig.tap(rig.shell()["lev2"]);
  rig.wait(100);
  EXPECT_EQ(rig.screen(), "levs_bg");
  EXPECT_THAT(rig.levels.started, IsEmpty());
}

// Winning level 2 with five open changes nothing, while winning 9 with nine open gives 10. On the
// select road that win leads straight to the level select, and the others show ad_game first.
TEST(Progress, OnlyWinningTheHighestOpenLevelOpensTheNext) {
  const struct {
    int before;
    int won;
    int after;
    bool atOnce;
  } cases[] = {{1, 1, 2}, {8, 8, 9}, {9, 9, 10, true}, {5, 2, 5}, {9, 8, 9}, {10, 9, 10}};
  for (const auto& [before, won, after, atOnce] : cases) {
    for (const std::string road : {"select", "next"}) {
      SCOPED_TRACE(testing::Message() << "level " << won << " of " << before << " by " << road);
      ShellRig rig({.level_var = before});
      rig.toLevel(won);
      const int writes = rig.storage().writes;

      rig.tapInLevel(road);
      if (road == "select") {
        EXPECT_EQ(rig.screen(), atOnce ? "levs_bg" : "ad_game");
      }
      rig.wait(1000);
      EXPECT_EQ(rig.levelsOpen(), after);
      // A win is written once, even when the count stays the same.
      EXPECT_EQ(rig.storage().writes, writes + 1);
      if (road == "select") {
        EXPECT_EQ(rig.buttons(), openUpTo(after));
      }
    }
  }
}

// Numbers are held to 1 through 10, so -7 gives 1 and 1e30 gives 10. Cut-off or empty text gives 1
// and one logged error.
TEST(Progress, PlaysOnFromWhateverTheFileHolds) {
  const struct {
    const char* file;
    int open;
    bool reported;
  } cases[] = {
      {R"({"level_var":4})", 4},
      {R"({"level_var":0})", 1},
      {R"({"level_var":-7})", 1},
      {R"({"level_var":11})", 10},
      {R"({"level_var":1e30})", 10},
      {R"({})", 1},
      {R"({"level_var":5,"note":"x","seen":[1,2],"by":{}})", 5},
      {R"({"level_var":4)", 1, true},
      {"", 1, true},
  };
  for (const auto& [file, open, reported] : cases) {
    SCOPED_TRACE(file);
    const TempFolder folder;
    std::ofstream(folder.path() / "adFreeVurna.json") << file;
    FakeLog log;
    FileStorage storage(folder.path(), log);
    ShellRig rig({.storage = &storage});

    rig.toLevelSelect();
    EXPECT_EQ(rig.buttons(), openUpTo(open));
    // There is no level 10 to play, so with 10 open level 9 is won again and the count stays at
    // 10. With 4 open, level 4 is won and 5 are open.
    rig.toLevel(std::min(open, kLevelCount));
    rig.tapInLevel("select");
    rig.wait(10);
    EXPECT_EQ(rig.levelsOpen(), std::min(open + 1, 10));
    EXPECT_THAT(log.errors, SizeIs(reported ? 1 : 0));
  }
}

TEST(Progress, LastsTheRunOnADeviceThatCannotStoreIt) {
  const TempFolder folder;
  // A plain file where the folder belongs makes storing fail, yet the two wins must still raise
  // the count from 1 to 3 within this run.
  std::ofstream(folder.path() / "file") << "where a folder should be";
  FakeLog log;
  FileStorage storage(folder.path() / "file", log);
  ShellRig rig({.storage = &storage});

  for (const int level : {1, 2}) {
    rig.toLevel(level);
    rig.tapInLevel("select");
    rig.wait(10);
  }
  EXPECT_EQ(rig.buttons(), openUpTo(3));
  EXPECT_THAT(log.errors, testing::Not(IsEmpty()));
}

}  // namespace
}  // namespace vurna
