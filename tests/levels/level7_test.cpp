/*
 * Tests level 7 by its route and at random, then five turning wheels whose code opens a lock, and
 * the room's pictures of a dovecote. The wheels' record, the frames they show and the flag of the
 * open lock can change at different moments, which is what the wheel tests time. findClue plays
 * the route until puzzle 8 is solved, without which the right code opens nothing.
 */
#include "every_level.h"
#include "framework/frame_protocol.h"

namespace vurna {
namespace {

TEST(Art, Level7) { expectArtMatchesCode(7); }
TEST(Playthrough, Level7) { expectRouteWins(7); }
TEST(RandomPlay, Level7) { expectRandomPlaySurvived(7); }

class AnimatedWheels : public testing::Test {
 protected:
  static constexpr int kView = 13;
  static constexpr Flag kOpen = puzzlesolved(10);
  static constexpr double kFrameMs = 1000.0 / kFrameRate;

  AnimatedWheels() {
    game.toLevel(7);
    player.settle();
  }

  void findClue() {
    for (const Step& step : route(7)) {
      if (!player.has(puzzlesolved(8))) take(step, player);
    }
  }
  void turnTo(const PuzzleArray& frames) {
    player.go(kView);
    for (int k = 1; k <= frames.size(); ++k) {
      // The rest frames go round 1, 5, 10, 14, so three taps reach any of them from any other. The
      // bound also ends the loop for a frame at which no wheel rests.
      for (int taps = 0; taps < 3 && wheel(k).frameNumber() != frames[k]; ++taps)
        player.tap(wheel(k));
    }
  }
  void leaveAndComeBack() {
    player.go("page2");
    player.go(kView);
  }
  const Clip& wheel(int k) const { return player.see(numbered("a", k)); }
  PuzzleArray shown() const { return framesOf(*wheel(1).parent(), "a", 5); }
  PuzzleArray record() const { return player.level().main.read(arr(10)); }

  HeadlessGame game{7};
  Player player{game};
};

TEST_F(AnimatedWheels, GoRoundTheirRestFramesAndAreFoundAsLeft) {
  player.go(kView);
  for (const int rest : {5, 10, 14, 1}) {
    player.tap(wheel(2));
    leaveAndComeBack();
    EXPECT_EQ(shown(), (PuzzleArray{1, rest, 1, 1, 1}));
  }
}

TEST_F(AnimatedWheels, ACodeDialledEarlyHasToBeDialledAgain) {
  turnTo({5, 14, 5, 5, 14});
  findClue();
  player.go(kView);
  ASSERT_FALSE(player.has(kOpen));

  // Four taps take wheel 1 once round, 5, 10, 14, 1, 5. The code is the same, but now a turn made
  // after the clue completes it.
  for (int taps = 0; taps < 4; ++taps) player.tap(wheel(1));
  ASSERT_TRUE(player.has(kOpen));
  leaveAndComeBack();
  player.tap("obj9");
  EXPECT_TRUE(player.has(pieceTaken(9)));
}

TEST_F(AnimatedWheels, TheLaterOfTwoTurningWheelsCompletesTheCode) {
  findClue();
  turnTo({5, 10, 5, 5, 10});
  game.tap(wheel(2));
  // Wheel 5 starts one frame behind wheel 2, and the loop below waits in half frames, so that it
  // does not skip the moment when wheel 2 alone has stopped.
  game.wait(kFrameMs);
  game.tap(wheel(5));
  while (wheel(2).playing()) game.wait(kFrameMs / 2);

  ASSERT_TRUE(wheel(5).playing());
  EXPECT_FALSE(player.has(kOpen));
  // The record already holds the whole code while wheel 5 is still turning, so the record alone
  // does not open the lock.
  EXPECT_EQ(record(), (PuzzleArray{5, 14, 5, 5, 14}));
  player.settle();
  EXPECT_TRUE(player.has(kOpen));
}

TEST_F(AnimatedWheels, TwoWheelsThatStopTogetherKeepInputShutUntilTheLockIsOpen) {
  findClue();
  turnTo({5, 10, 5, 5, 10});
  game.tap(wheel(2));
  game.tap(wheel(5));
  // The turn from frame 10 to 14 is over by then. The player's settle is not used, since the
  // blocker has to be caught while it is still up.
  game.wait(6 * kFrameMs);
  EXPECT_TRUE(player.has(kOpen));
  EXPECT_TRUE(player.level().root()["hide_mc1"].visible);
}

// Every picture of the dovecote in the room, the one in its hotspot and the one left beneath it,
// shows what is still on its shelves, whichever of the two things is taken first.
TEST(Rooms, TheDovecoteShowsWhatIsStillOnItsShelves) {
  // framesBetween is the frame with one thing gone: 3 when piece 1 went first, 4 when piece 2 did.
  struct Order {
    int first;
    int second;
    int framesBetween;
  };
  for (const Order order : {Order{1, 2, 3}, Order{2, 1, 4}}) {
    SCOPED_TRACE(numbered("piece", order.first) + " first");
    HeadlessGame game{7};
    game.toLevel(7);
    Player player{game};
    player.settle();
    for (const Step& step : route(7)) {
      if (!player.has(puzzlesolved(3))) take(step, player);
    }
    const auto shown = [&] {
      player.go("page2");
      std::vector<int> frames;
      const std::function<void(const Clip&)> collect = [&](const Clip& clip) {
        for (const auto& child : clip.children()) {
          if (child->symbol().className == "cote_look") frames.push_back(child->frameNumber());
          collect(*child);
        }
      };
      collect(player.level().root());
      return frames;
    };
    EXPECT_THAT(shown(), testing::ElementsAre(2, 2)) << "opened, with both";
    take(pick(4, order.first), player);
    EXPECT_THAT(shown(), testing::ElementsAre(order.framesBetween, order.framesBetween));
    take(pick(4, order.second), player);
    EXPECT_THAT(shown(), testing::Each(5)) << "emptied";
  }
}

}  // namespace
}  // namespace vurna
