/*
 * Writes small SVG movies into a temporary folder, compiles them and checks the symbols,
 * placements, poses and pictures that come out. A test passes a body to build(), which wraps it as
 * level/movie.svg and leaves the result in movie_; placed() and symbol() then walk down from the
 * root by child index. Other files that the movie draws on have to be written before build(). The
 * cache lies in the same folder, so the builds of one test share it and the next test starts
 * without it.
 */
#include "tools/compiler/compiler.h"

#include <gmock/gmock.h>
#include <webp/decode.h>

#include <array>
#include <fstream>

#include "tests/support/temp_folder.h"

namespace vurna {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

using Colour = std::array<int, 4>;

// Each channel may be off by 8, so 247 passes for 255 and 246 doesn't.
MATCHER_P(IsAbout, wanted, testing::PrintToString(wanted)) {
  return std::ranges::equal(arg, wanted, [](int a, int b) { return std::abs(a - b) <= 8; });
}

// The straight RGBA in the middle of a leaf's first strip.
Colour colourOf(const Symbol& leaf) {
  const Bytes& strip = leaf.picture->strips.at(0);
  int width = 0;
  int height = 0;
  const std::unique_ptr<std::uint8_t, decltype(&WebPFree)> pixels(
      WebPDecodeRGBA(strip.data(), strip.size(), &width, &height), WebPFree);
  // Four bytes to a pixel and no padding between rows: in a strip of 4 by 4 this is pixel 2 * 4 +
  // 2 = 10, at byte 40.
  const std::uint8_t* pixel = pixels.get() + 4 * (height / 2 * width + width / 2);
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

class CompilerTest : public testing::Test {
 protected:
  // The body starts on line 2.
  void write(const std::string& file, const std::string& body, const std::string& marks = "") {
    // A stream creates no folders. It does empty a file that exists, so a test can write the same
    // name again with other contents.
    fs::create_directories((folder_ / file).parent_path());
    std::ofstream(folder_ / file)
        << R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:c="urn:vurna:clip" viewBox="0 0 100 100" )"
        << marks << ">\n"
        << body << "</svg>";
  }

  void build(const std::string& body, const std::string& marks = "") {
    write("level/movie.svg", body, marks);
    // The font is only named here. It is read just for movies with a text field, so a test that
    // has one must write the file first.
    movie_ = compileMovie(folder_ / "level/movie.svg",
                          {folder_ / "kit", folder_ / "cache", folder_ / "font.otf"});
  }

  const Symbol& symbolOf(const Placement& child) const { return movie_.symbols.at(child.symbol); }

  // Follows child indices down from the root.
  const Placement& placed(std::initializer_list<std::size_t> path) const {
    // Null stands for the root, which has no placement of its own, so the path needs at least one
    // index.
    const Placement* child = nullptr;
    for (std::size_t index : path) {
      child = &(child ? symbolOf(*child) : movie_.root()).children.at(index);
    }
    return *child;
  }

  const Symbol& symbol(std::initializer_list<std::size_t> path) const {
    return symbolOf(placed(path));
  }

  TempFolder temp_;
  fs::path folder_ = temp_.path();
  Movie movie_;
};

TEST_F(CompilerTest, BakesTransformsIntoPicturesAndPlacesClipsByTheirOrigins) {
  build(R"svg(
    <rect x="-50" width="500" height="100"/><circle r="5"/>
    <g transform="translate(20 10) scale(2)">
      <g c:name="door" c:origin="5 5" c:hit="0 0 10 20" c:density="4">
        <rect width="10" height="20"/>
        <circle c:name="knob" c:hidden="true" c:alpha=".5" r="1" transform="translate(8 10)"/>
      </g>
    </g>
    <rect x="200" width="5" height="5"/>)svg");

  ASSERT_EQ(movie_.root().children.size(), 2u) << "one backdrop, and nothing from out of sight";
  // The rect reaches from -50 to 450 and is cut to the viewBox. The circle after it goes into the
  // same picture, as no clip stands between them.
  EXPECT_EQ(symbol({0}).pictureArea, (Rect{0, 0, 100, 100}));
  EXPECT_TRUE(symbol({0}).picture->opaque);
  // The origin 5 5 is doubled and then moved by 20 10, which gives 30 20.
  EXPECT_THAT(placed({1}).poses, ElementsAre(Pose{30, 20}));
  // Taken from the origin, the hit box starts at -5 -5; the scale of 2 makes that -10 -10 and its
  // size 20 by 40.
  EXPECT_EQ(symbol({1}).hitArea, (Rect{-10, -10, 20, 40}));
  EXPECT_EQ(symbol({1, 0}).pictureArea, (Rect{-10, -10, 20, 40}));
  // 20 units wide at a density of 4.
  EXPECT_EQ(symbol({1, 0}).picture->width, 80);
  // The knob lies 3 5 from the door's origin, doubled to 6 10, because a clip is placed relative
  // to the origin of the clip around it.
  EXPECT_THAT(placed({1, 1}).poses, ElementsAre(Pose{.x = 6, .y = 10, .alpha = 0.5}));
  EXPECT_FALSE(placed({1, 1}).visible);
  // The radius of 1 doubles to 2, and 0.25 is added on each side.
  EXPECT_EQ(symbol({1, 1, 0}).pictureArea, (Rect{-2.25, -2.25, 4.5, 4.5})) << "a clear border";
}

TEST_F(CompilerTest, ClipsWithoutFramesFollowTheTimelineAroundThem) {
  build(R"(
    <g c:on="2-"><g c:name="a" c:on="1-3,final"><g c:name="b"><g c:name="c" c:on="3"/></g></g></g>
    <g c:name="still"><g c:name="own" c:frames="2" c:play="once"><g c:name="d" c:on="2"/></g></g>)",
        R"(c:frames="6" c:labels="final:6")");

  // Nested ranges are intersected. The outer group allows 2 to 6, and the clip asks for 1 to 3 and
  // for the label on 6, which leaves 2 to 3 and 6. The unnamed group narrows what is in it without
  // becoming a clip itself.
  EXPECT_THAT(placed({0}).frames, ElementsAre(FieldsAre(2, 3), FieldsAre(6, 6)));
  for (const Symbol* follower : {&symbol({0}), &symbol({0, 0})}) {
    EXPECT_EQ(follower->playback, Playback::Follow);
    EXPECT_EQ(follower->frameCount, 6);
  }
  // Nothing in this clip depends on the root's frames: the range 2 inside it counts in the two
  // frames of the clip called own.
  EXPECT_EQ(symbol({1}).frameCount, 1);
  EXPECT_THAT(placed({1, 0}).frames, ElementsAre(FieldsAre(1, 1)));
  EXPECT_EQ(symbol({1, 0}).playback, Playback::Once);
}

TEST_F(CompilerTest, BakesKeysInTheUnitsAroundTheElement) {
  build(R"svg(<g transform="translate(50 0) scale(-2 2)">
    <rect c:keys="2: y=1; 4: x=10 r=90 a=0 ease=linear; 6: s=3 ease=hold" c:alpha=".5"
          x="20" width="10" height="10"/></g>)svg",
        R"(c:frames="7")");

  // The rect's own origin lands on x = 50, and y = 1 is doubled to 2. Frame 1 comes before the
  // first key and takes its pose.
  const Pose first{.x = 50, .y = 2, .alpha = 0.5};
  // Frame 3 is midway between the keys: x = 5 becomes 50 - 2 * 5 = 40, and the key's alpha of 0.5
  // multiplies with c:alpha to 0.25. The mirroring scale turns 45 degrees into -45, while the
  // mirroring itself goes into the picture and not into the pose.
  const Pose halfway{.x = 40, .y = 2, .rotation = -45, .alpha = 0.25};
  const Pose turned{.x = 30, .y = 2, .rotation = -90, .alpha = 0};
  const Pose grown{.x = 30, .y = 2, .scaleX = 3, .scaleY = 3, .rotation = -90, .alpha = 0};
  // Frame 5 repeats frame 4, since ease=hold keeps the earlier pose until its key on frame 6.
  // Frame 7 keeps the last key.
  EXPECT_THAT(placed({0}).poses, ElementsAre(first, first, halfway, turned, turned, grown, grown));
  // From 20 to 30, mirrored and doubled, is -60 to -40. Placed at 50 this begins at -10, to the
  // left of the viewBox.
  EXPECT_EQ(symbol({0, 0}).pictureArea.x, -60) << "what moves is kept beyond the viewBox";
}

TEST_F(CompilerTest, WritesOutRepeatsFacesAndPropsThatHoldClips) {
  build(R"(
    <defs>
      <g id="bars"><rect c:each="2 4 6" width="{v}" height="2"/></g>
      <g id="box"><g c:name="lid"/></g>
      <g id="shelf"><use href="#box" x="3"/></g>
    </defs>
    <g c:each="a,1 b,2" c:step="0 30"><g c:name="{v1}{n}" c:repeat="{v2}" c:step="10 0"/></g>
    <g c:name="cell{n}" c:repeat="3" c:columns="2" c:step="5 7"/>
    <use c:name="wheel" c:faces="#bars" href="#shelf" x="40" y="50" fill="#f00"/>)");

  std::vector<std::tuple<std::string, double, double>> places;
  for (const Placement& child : movie_.root().children) {
    places.emplace_back(child.name, child.poses[0].x, child.poses[0].y);
  }
  // The second item, b, starts 30 lower and is repeated twice, 10 apart. With two columns the
  // third cell wraps to the start of the next row, 7 down.
  EXPECT_THAT(places,
              ElementsAre(FieldsAre("a1", 0, 0), FieldsAre("b1", 0, 30), FieldsAre("b2", 10, 30),
                          FieldsAre("cell1", 0, 0), FieldsAre("cell2", 5, 0),
                          FieldsAre("cell3", 0, 7), FieldsAre("wheel", 40, 50)));
  // One frame for each of the three bars.
  EXPECT_EQ(symbol({6}).frameCount, 3);
  EXPECT_EQ(placed({6, 0}).name, "lid");
  EXPECT_EQ(placed({6, 0}).poses[0].x, 3);
  // The lid, reached through shelf and box, is child 0, so the third bar is child 3. It shows on
  // frame 3 alone and takes the wheel's red, having no fill of its own.
  EXPECT_THAT(placed({6, 3}).frames, ElementsAre(FieldsAre(3, 3)));
  EXPECT_EQ(symbol({6, 3}).pictureArea, (Rect{0, 0, 6, 2}));
  EXPECT_THAT(colourOf(symbol({6, 3})), IsAbout(Colour{255, 0, 0, 255}));
}

TEST_F(CompilerTest, IncludedFilesKeepTheirOwnIdsViewBoxAndLights) {
  const auto paint = [](const std::string& colour) {
    return R"(<defs><linearGradient id="paint"><stop stop-color=")" + colour +
           R"("/></linearGradient></defs>)";
  };
  const std::string wall = R"svg(<rect width="500" height="500" fill="url(#paint)"/>)svg";
  write("kit/paints.svg", paint("#f00"));
  // The views are found in level, although this file lies in kit. Nothing writes view2.svg, which
  // is passed over because the include is optional.
  write("kit/frame.svg",
        R"svg(<g c:repeat="3" c:on="{n}" c:include="view{n}.svg" c:optional="true"/>
      <g c:include="../other/view.svg" transform="scale(.5)" opacity="0"/>
      <rect c:light="normal" width="100" height="100"/>)svg",
        R"(c:class="Root" c:frames="3")");
  write("level/props.svg", paint("#0f0"));
  write("level/view1.svg", wall);
  write("level/view3.svg", paint("#00f") + wall);
  write("other/view.svg", wall);
  build(R"(<g c:include="../kit/frame.svg"/>)");

  // The class and the three frames come from the included root, as the movie around it sets
  // neither.
  EXPECT_EQ(movie_.root().className, "Root");
  // view1.svg has no paint of its own and takes the green from props.svg beside it. view3.svg
  // prefers its own blue, and other/view.svg falls back on the kit's red. The light in frame.svg
  // has the default black fill, yet darkens none of them.
  EXPECT_THAT(colourOf(symbol({0})), IsAbout(Colour{0, 255, 0, 255}));
  EXPECT_THAT(colourOf(symbol({1})), IsAbout(Colour{0, 0, 255, 255}));
  EXPECT_THAT(placed({1}).frames, ElementsAre(FieldsAre(3, 3)));
  EXPECT_THAT(colourOf(symbol({2})), IsAbout(Colour{255, 0, 0, 255}));
  // The wall of 500 is cut to the 100 of its own file's viewBox before it is halved.
  EXPECT_EQ(symbol({2}).pictureArea, (Rect{0, 0, 50, 50}));
}

// All cases share a cache, so this also shows that an edited light is rendered anew.
TEST_F(CompilerTest, LightsColourWhatStandsBeforeThemAndKeepItsAlpha) {
  // The panes are grey 100 and the light is red at half strength. Normal gives (100 + 255) / 2 =
  // 178 for red and 100 / 2 = 50 for the rest. Screen leaves the rest at 100, and multiply leaves
  // red at 100. The alpha of 128 is the pane's own.
  const std::pair<std::string, Colour> cases[] = {{"normal", {178, 50, 50, 128}},
                                                  {"screen", {178, 100, 100, 128}},
                                                  {"multiply", {100, 50, 50, 128}}};
  const std::string pane = R"( width="20" height="20" fill="#646464" opacity=".5"/>)";
  for (const auto& [blend, lit] : cases) {
    build("<rect" + pane + R"(<rect c:blend="add")" + pane + R"(<rect c:light=")" + blend +
          R"(" width="100%" height="100%" fill="#f00" opacity=".5"/><rect)" + pane);
    EXPECT_THAT(colourOf(symbol({0})), IsAbout(lit)) << blend;
    EXPECT_THAT(colourOf(symbol({2})), IsAbout(Colour{100, 100, 100, 128}));
    // Compares pointers: leaves that are drawn alike share one picture. The additive pane stands
    // before the light and still isn't coloured by it.
    EXPECT_EQ(symbol({1, 0}).picture, symbol({2}).picture) << "unlit, and so the same picture";
  }
}

TEST_F(CompilerTest, RendersAnewWhenASharedDefinitionChanges) {
  for (const int width : {10, 30}) {
    // The movie's own text is the same in both rounds. A cache that went by that alone would give
    // the width of 10 again.
    write("kit/props.svg",
          R"(<defs><rect id="plank" height="4" width=")" + std::to_string(width) + R"("/></defs>)");
    build(R"(<use href="#plank"/>)");
    EXPECT_EQ(symbol({0}).pictureArea.width, width);
  }
}

TEST_F(CompilerTest, PacksLibrariesFieldsAndSounds) {
  // Empty files will do, since the test only asks whether a font and a sound were packed.
  write("font.otf", "");
  write("sound/level.ogg", "");
  build(R"svg(
    <g c:library="true"><rect c:class="icon" x="-5" width="10" height="4" transform="translate(0 9)"/></g>
    <g c:sound="music" c:src="../sound/{movie}.ogg"/>
    <g fill="#f80" transform="scale(2)">
      <text c:name="score" c:field="true" x="4" y="9" font-size="10" text-anchor="end">0</text>
    </g>)svg");

  // The element's translation is left out: its own origin becomes that of the library symbol.
  EXPECT_EQ(symbolOf(movie_.symbols[movie_.library.at("icon")].children.at(0)).pictureArea,
            (Rect{-5, 0, 10, 4}));
  ASSERT_EQ(movie_.root().children.size(), 1u);
  // The scale of 2 goes into the font size and the position, and the colour is inherited from the
  // group.
  EXPECT_EQ(symbol({0}).textStyle, (TextStyle{20, 0xFF8800, TextStyle::Anchor::End}));
  EXPECT_THAT(placed({0}).poses, ElementsAre(Pose{8, 18}));
  EXPECT_TRUE(movie_.font);
  // {movie} stands for level, the name of the movie's folder.
  EXPECT_TRUE(movie_.sounds.contains("music"));
}

TEST_F(CompilerTest, ReportsMistakesWithTheirFileAndLine) {
  // These are compiled in a movie of three frames, so 2-4 ends one too late. A density of 50 makes
  // a width of 100 into 5000 pixels, above 4096. The clips that share a name overlap on frame 2
  // only, which the message has to say.
  const std::pair<std::string, std::string> cases[] = {
      {"<g></rect>", "malformed XML"},
      {R"(<use href="#nothing"/>)", "unknown reference"},
      {R"svg(<rect fill="url(#nothing)"/>)svg", "unknown reference"},
      {R"(<g id="a"/><rect id="a"/>)", "already used"},
      {R"(<g c:nmae="a"/>)", "unknown attribute"},
      {R"(<g c:frames="2" c:play="twice"/>)", "c:play"},
      {R"(<g c:hit="1 2 3"/>)", "c:hit"},
      {R"(<g c:name="a{n}"/>)", "not filled in"},
      {R"(<g c:on="2-4"/>)", "frame 4"},
      {R"(<g c:on="final"/>)", "no label"},
      {R"(<g c:frames="2" c:labels="final:3"/>)", "frame 3"},
      {R"(<g c:keys="2: ; 1: x=1"/>)", "out of order"},
      {R"(<g c:keys="1: z=1"/>)", "z=1"},
      {R"(<g c:name="a" c:on="1-2"/><g c:alpha="1"><g c:name="a" c:on="2-"/></g>)", "on frame 2"},
      {"<filter><feDropShadow/></filter>", "feDropShadow"},
      {R"(<g><rect c:light="screen"/></g>)", "child of <svg>"},
      {R"(<rect c:density="50" width="100" height="1"/>)", "4096"},
      {R"(<g c:include="gone.svg"/>)", "no file"},
      {R"(<g c:include="movie.svg"/>)", "back to itself"},
      {R"(<g id="a"><use href="#a"/></g>)", "back to itself"},
      {R"(<g id="a"><g c:faces="#a"/></g>)", "back to itself"},
      {R"svg(<mask id="a"><g mask="url(#a)"/></mask><rect mask="url(#a)"/>)svg", "back to itself"},
  };
  for (const auto& mistake : cases) {
    EXPECT_THAT([&] { build("\n" + mistake.first, R"(c:frames="3")"); },
                testing::ThrowsMessage<SourceError>(
                    AllOf(HasSubstr("level/movie.svg:3: "), HasSubstr(mistake.second))))
        << mistake.first;
  }
  // One name may serve twice if the frames don't overlap, or if one of the two is inside another
  // clip, here the one with a class.
  EXPECT_NO_THROW(build(R"(<g c:name="a" c:on="1"/><g c:alpha="1"><g c:name="a" c:on="2"/></g>
                           <g c:class="b"><g c:name="a"/></g>)",
                        R"(c:frames="2")"));
}

}  // namespace
}  // namespace vurna
