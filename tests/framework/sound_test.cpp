/*
 * Checks which sounds play as the music is muted and the stage loses and regains the focus.
 */
#include "fixture_level.h"

namespace vurna {
namespace {

class Sound : public FixtureLevel {
 protected:
  bool hears(const std::string& id) {
    return game.audio().isPlaying(game.game().level()->movie(), id);
  }
};

TEST_F(Sound, MutingStopsTheMusicButNotLaterEffects) {
  EXPECT_TRUE(hears("bgsnd"));
  player.tap("mute_mc");
  // The effect of a pickup sounds although the music is off.
  collect({1});
  EXPECT_FALSE(hears("bgsnd"));
  EXPECT_TRUE(hears("collect"));
  player.tap("mute_mc");
  EXPECT_TRUE(hears("bgsnd"));
}

TEST_F(Sound, TheMusicStaysOffAfterTheFocusReturns) {
  game.stage().setFocus(false);
  game.stage().setFocus(true);
  // Regaining the focus doesn't restart the music; a press of mute_mc does.
  EXPECT_FALSE(hears("bgsnd"));
  player.tap("mute_mc");
  EXPECT_TRUE(hears("bgsnd"));
}

TEST_F(Sound, ALevelLoadedWithoutTheFocusNeverPlaysItsMusicTwice) {
  player.tap("unload_btn");
  game.stage().setFocus(false);
  enter();
  game.stage().setFocus(true);
  // A second copy of the music would make this 2.
  EXPECT_EQ(game.audio().playing.size(), 1U);
}

}  // namespace
}  // namespace vurna
