/*
 * Writes one small movie to a file, reads it back whole, cut short, altered bit by bit or made
 * unplayable, and checks that loadMovie() gives an equal movie or throws MovieError. sampleMovie()
 * builds the movie, and expectSample() compares a loaded one with a freshly built one. The fixture
 * keeps one path in a temporary folder, and sampleBytes() and loadBytes() both go through it, so a
 * test damages its own copy of the bytes in memory.
 */
#include "platform/movie_file.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <functional>

#include "tests/support/temp_folder.h"
#include "tools/compiler/compiler.h"

namespace vurna {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::FieldsAre;

// Has every member away from its default.
Movie sampleMovie() {
  // Two strips go with the height of 130. The last test leaves one strip at the same height and
  // expects a refusal.
  const auto picture = std::make_shared<const Picture>(Picture{3, 130, true, {{1, 2}, {3}}});
  const Symbol leaf{.picture = picture, .pictureArea = {1, 2, 3, 4.5}};
  const Symbol field{.textStyle = TextStyle{12, 0x102030, TextStyle::Anchor::Middle}};
  const Symbol root{
      .className = "Root",
      .frameCount = 3,
      .playback = Playback::Once,
      .labels = {{"final", 3}},
      .children =
          {{"door", 1, {{1, 1}, {3, 3}}, {{}, {0.1, 2}, {1, 2, 3, 4, 5, 6, 7, 0.5}}, false}},
      .hitArea = Rect{5, 6, 7, 8},
      .mask = Rect{9, 10, 11, 12},
      .solid = true,
      .additive = true};
  // Placements and the library name symbols by index, so this order matters: `door` and "icon"
  // mean the second leaf, and index 3 is the root. Both leaves share one picture object.
  return {{leaf, leaf, field, root},
          {{"icon", 1}},
          {{"fix", std::make_shared<const Bytes>(Bytes{4, 5})}},
          std::make_shared<const Bytes>(Bytes{6})};
}

void expectSample(const Movie& movie) {
  const Movie sample = sampleMovie();
  // An ASSERT, because the lines below index the symbols and would read past the end of a shorter
  // vector.
  ASSERT_EQ(movie.symbols.size(), 4u);
  EXPECT_THAT(*movie.symbols[0].picture,
              FieldsAre(3, 130, true, sample.symbols[0].picture->strips));
  // Compares the pointers, not the contents: a picture used by two symbols must come back as one
  // object.
  EXPECT_EQ(movie.symbols[1].picture, movie.symbols[0].picture);
  EXPECT_EQ(movie.symbols[1].pictureArea, sample.symbols[1].pictureArea);
  EXPECT_EQ(movie.symbols[2].textStyle, sample.symbols[2].textStyle);
  const Symbol& root = sample.root();
  const auto door = FieldsAre("door", 1u, ElementsAre(FieldsAre(1, 1), FieldsAre(3, 3)),
                              root.children[0].poses, false);
  // FieldsAre needs one matcher for each member, so a member added to Symbol stops this from
  // compiling until it is checked here too.
  EXPECT_THAT(movie.root(),
              FieldsAre("Root", 3, Playback::Once, root.labels, ElementsAre(door), nullptr, Rect{},
                        std::nullopt, root.hitArea, root.mask, true, true));
  EXPECT_EQ(movie.library, sample.library);
  // Sounds and font are held by pointer, and a loaded movie has its own copies, so the bytes are
  // compared.
  EXPECT_EQ(*movie.sounds.at("fix"), *sample.sounds.at("fix"));
  EXPECT_EQ(*movie.font, *sample.font);
}

class MovieFileTest : public testing::Test {
 protected:
  std::string sampleBytes() {
    writeMovie(sampleMovie(), file_);
    std::ifstream in(file_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  std::shared_ptr<const Movie> loadBytes(const std::string& bytes) {
    fs::remove(file_);
    // The unnamed stream closes at the end of this statement, so the bytes are on disk before
    // loadMovie() opens the file.
    std::ofstream(file_, std::ios::binary) << bytes;
    return loadMovie(file_);
  }

  TempFolder folder_;
  // Initialised from folder_, which must therefore stay declared above it.
  fs::path file_ = folder_.path() / "a movie.vmov";
};

TEST_F(MovieFileTest, LoadsWhatWasWritten) { expectSample(*loadBytes(sampleBytes())); }

TEST_F(MovieFileTest, RefusesMissingAndTruncatedFiles) {
  const std::string bytes = sampleBytes();
  // Takes each proper prefix, from the empty file to all but the last byte.
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_THROW(loadBytes(bytes.substr(0, size)), MovieError) << size;
  }
}

TEST_F(MovieFileTest, ARefusalGivesTheRealCause) {
  const fs::path beside = folder_.path() / "beside";
  // Each entry plants one obstacle at file_. A link to `beside`, which does not exist, counts as
  // missing. The pipe has no writer, so an ordinary blocking open would hang the test instead of
  // failing it.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[] {}, "the file is missing"},
      {[&] { fs::create_symlink(beside, file_); }, "the file is missing"},
      {[&] { fs::create_directory(file_); }, "it is a folder"},
      {[&] { ::mkfifo(file_.c_str(), S_IRUSR | S_IWUSR); }, "it is not a file"},
      {[&] {
         fs::create_symlink(beside, file_);
         fs::create_symlink(file_, beside);
       },
       "a loop of links"},
      {[&] { std::ofstream(file_) << "no archive"; }, "not a movie"},
  };
  for (const auto& [plant, cause] : cases) {
    SCOPED_TRACE(cause);
    plant();
    try {
      loadMovie(file_);
      ADD_FAILURE() << "loaded";
    } catch (const MovieError& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(cause));
    }
    // The next case needs both names free. remove_all() also takes the folder, and removes a link
    // without following it.
    fs::remove_all(file_);
    fs::remove(beside);
  }
}

TEST_F(MovieFileTest, AFlippedBitIsRefusedOrHarmless) {
  const std::string bytes = sampleBytes();
  // Stops at the first failure, as thousands of further bits would only repeat it.
  for (std::size_t bit = 0; bit < bytes.size() * 8 && !HasFailure(); ++bit) {
    SCOPED_TRACE(bit);
    std::string damaged = bytes;
    // Bit 13, for example, is bit 5 of byte 1: 13 / 8 = 1 and 1 << 13 % 8 = 32.
    damaged[bit / 8] ^= static_cast<char>(1 << bit % 8);
    try {
      expectSample(*loadBytes(damaged));
    } catch (const MovieError&) {
      continue;
    }
  }
}

TEST_F(MovieFileTest, RefusesMoviesThatCouldNotBePlayed) {
  const auto door = [](Movie& movie) -> Placement& { return movie.symbols[3].children[0]; };
  // Each case spoils one thing in a fresh sample. The sample has symbols 0 to 3 and a root of 3
  // frames, so symbol 4, frame 4 and label 4 each lie just past the end.
  const std::pair<const char*, std::function<void(Movie&)>> cases[] = {
      {"no root", [](Movie& movie) { movie = {}; }},
      {"contains itself", [&](Movie& movie) { door(movie).symbol = 3; }},
      {"frame past the end",
       [&](Movie& movie) {
         door(movie).frames = {{1, 4}};
       }},
      {"too few poses", [&](Movie& movie) { door(movie).poses.pop_back(); }},
      {"infinite pose", [&](Movie& movie) { door(movie).poses[0].x = HUGE_VAL; }},
      {"no frames", [](Movie& movie) { movie.symbols[0].frameCount = 0; }},
      {"label past the end", [](Movie& movie) { movie.symbols[3].labels["final"] = 4; }},
      {"class without a symbol", [](Movie& movie) { movie.library["icon"] = 4; }},
      {"missing strip",
       [](Movie& movie) {
         movie.symbols[0].picture = std::make_shared<const Picture>(Picture{3, 130, true, {{1}}});
       }},
  };
  for (const auto& [fault, spoil] : cases) {
    Movie movie = sampleMovie();
    spoil(movie);
    // Stands outside the EXPECT_THROW: the writer has to accept the spoilt movie, and the refusal
    // has to come from loading.
    writeMovie(movie, file_);
    EXPECT_THROW(loadMovie(file_), MovieError) << fault;
  }
}

}  // namespace
}  // namespace vurna
