// The real levels, given movies that are not their own.
#include <gmock/gmock.h>

#include <filesystem>

#include "app/game.h"
#include "shell/app_shell.h"
#include "tests/support/headless_game.h"
#include "tests/support/temp_folder.h"

namespace vurna {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace fs = std::filesystem;

// The built movies, with one level's file replaced by another movie.
struct SwappedMovies {
  SwappedMovies(int level, const fs::path& in) {
    for (const auto& entry : fs::directory_iterator(builtMovies())) {
      fs::create_symlink(entry.path(), folder.path() / entry.path().filename());
    }
    // A link can't be created over an existing name, so the link to the level's own file goes
    // first.
    fs::remove(folder.path() / levelFile(level));
    fs::create_symlink(in, folder.path() / levelFile(level));
  }
  TempFolder folder;
};

TEST(DamagedLevel, AMovieOfAnotherLevelOrOfTheShellIsRefusedAndPlayGoesOn) {
  const struct {
    int level;
    fs::path in;
  } swaps[] = {
      {4, builtMovies() / levelFile(1)},  {1, builtMovies() / levelFile(4)},
      {7, builtMovies() / levelFile(9)},  {9, builtMovies() / levelFile(7)},
      {2, shellMovieFile(builtMovies())}, {5, shellMovieFile(builtMovies())},
  };
  for (const auto& [level, in] : swaps) {
    SCOPED_TRACE(levelFile(level) + " holds " + in.filename().string());
    // Declared before the game, so that the folder outlives it.
    const SwappedMovies movies(level, in);
    // Nine levels are open from the start, so each level button used here can be pressed.
    HeadlessGame game(HeadlessSetup{.level_var = 9, .movies = movies.folder.path()});
    game.toLevelSelect();
    game.tap(game.game().shell().root()[numbered("lev", level)]);
    game.wait(100);

    // The refusal leaves the shell on its level screen with one error, which names the file and
    // the level.
    EXPECT_EQ(game.game().level(), nullptr);
    EXPECT_EQ(game.game().shell().root().frameLabel(), "levs_bg");
    EXPECT_THAT(game.log().errors,
                ElementsAre(AllOf(HasSubstr(levelFile(level)),
                                  HasSubstr(numbered("lacks what level ", level)))));
    // A refused level closes none of the nine, and level 3, whose file is never replaced, still
    // opens at its first frame.
    EXPECT_EQ(game.levelsOpen(), 9);
    EXPECT_EQ(game.toLevel(3).root().frameNumber(), 1);
  }
}

}  // namespace
}  // namespace vurna
