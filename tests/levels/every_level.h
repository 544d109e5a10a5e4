// The checks that every level must pass; each level's test file calls them.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/art_check.h"
#include "tests/player/random_play.h"
#include "tests/player/route.h"

namespace vurna {

inline void expectArtMatchesCode(int number) {
  HeadlessGame game(number);
  const Movie& movie = game.toLevel(number).movie();
  const LevelDesign& design = Player(game).level().design;
  EXPECT_THAT(checkArt(design, movie), testing::IsEmpty());
}

inline void expectRouteWins(int number) {
  HeadlessGame game(number);
  game.toLevel(number);
  Player player(game);
  player.settle();
  player.tap("hint");
  ASSERT_EQ(game.browser().opened.size(), 1U);
  EXPECT_TRUE(std::filesystem::exists(VURNA_SITE_FOLDER + game.browser().opened.front()));

  follow(route(number), player);
  ASSERT_TRUE(player.hasWon());
  EXPECT_THAT(player.level().bar.inventoryobjects(), testing::IsEmpty());
  player.tap("levl_slct_btn");
  EXPECT_EQ(game.game().shell().root().frameLabel(), "levs_bg");
  EXPECT_EQ(game.levelsOpen(), number + 1);
}

// A share small enough for every run of the tests; the soak tool plays thousands.
inline void expectRandomPlaySurvived(int number) {
  for (unsigned seed = 1; seed <= 8; ++seed) randomPlay(number, seed);
}

}  // namespace vurna
