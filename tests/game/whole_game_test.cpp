/*
 * Wins the whole game in one sitting, then starts it again on the same storage folder to show that
 * the progress was kept.
 */
#include "tests/player/whole_game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/file_storage.h"
#include "tests/support/temp_folder.h"

namespace vurna {
namespace {

int openButtons(HeadlessGame& game) {
  const Clip& shell = game.game().shell().root();
  int open = 0;
  for (int k = 1; k <= kLevels + 1; ++k) {
    const Clip& button = shell[numbered("lev", k)];
    // A button counts if its picture is at frame 2 and it takes a press.
    if (button["a"].frameNumber() == 2 && button.onPress) ++open;
  }
  return open;
}

TEST(Playthrough, WholeGame) {
  const TempFolder folder;
  FakeLog log;
  {
    // The block ends the first game and its storage before the folder is read again.
    FileStorage storage(folder.path(), log);
    HeadlessGame game(HeadlessSetup{.storage = &storage});
    Player player(game);
    playWholeGame(player, [&](int level) { EXPECT_EQ(game.levelsOpen(), level); });
    ASSERT_EQ(game.game().shell().root().frameLabel(), "levs_bg");
    EXPECT_EQ(openButtons(game), 10);
    EXPECT_THAT(game.log().errors, testing::IsEmpty());
  }
  FileStorage storage(folder.path(), log);
  HeadlessGame restarted(HeadlessSetup{.storage = &storage});
  restarted.toLevelSelect();
  EXPECT_EQ(openButtons(restarted), 10);
}

}  // namespace
}  // namespace vurna
