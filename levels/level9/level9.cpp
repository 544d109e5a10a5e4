// Level 9: the observatory, with the great telescope, the east doors and the instrument gallery.
#include "framework/kinds.h"
#include "levels/level4/coin_swap_puzzle.h"
#include "levels/level9/dial_puzzle.h"
#include "levels/levels.h"

namespace vurna {

// clang-format off
LevelDesign level9() {
  return {
    .walkthrough = "/walkthrough/Vurna-Dravelon-9.html",
    .arrays = {{arr(8), {7, 6, 5, 1, 3, 2, 4}}},

    .scenes = {
      {.label = "page1",
       .hotspots = {{.hotspot = 1, .until = {puzzlesolved(2)}},
                    {.hotspot = 4, .until = {pieceTaken(2), puzzlesolved(3)}},
                    {.hotspot = 10, .until = {pieceTaken(7)}}}},
      {.label = "page2",
       .hotspots = {{.hotspot = 3, .until = {pieceTaken(1)}},
                    {.hotspot = 7, .until = {pieceTaken(5)}},
                    {.hotspot = 8, .until = {puzzlesolved(4)}},
                    {.hotspot = 12, .until = {pieceTaken(8)}},
                    {.hotspot = 14, .until = {pieceTaken(9)}},
                    {.hotspot = 15, .until = {puzzlesolved(8)}},
                    {.hotspot = 17, .until = {pieceHit(10)}}}},
      {.label = "page3",
       .hotspots = {{.hotspot = 2, .until = {puzzlesolved(1)}},
                    {.hotspot = 5, .until = {pieceTaken(3)}},
                    {.hotspot = 6, .until = {pieceTaken(4)}},
                    {.hotspot = 9, .until = {pieceTaken(6)}},
                    {.hotspot = 11, .until = {puzzlesolved(5)}},
                    {.hotspot = 13, .until = {puzzlesolved(6)}},
                    {.hotspot = 16, .until = {pieceTaken(10)}}}},
    },

    .items = {
      {.piece = 1, .picture = "pp", .num = 19, .refreshUntil = puzzlesolved(7)},  // The locket.
      {.piece = 2, .picture = "pp"},    // The rock hammer.
      {.piece = 3, .picture = "pp"},    // The four crystal rays: in the barograph,
      {.piece = 4, .picture = "pp1"},   // the orrery,
      {.piece = 5, .picture = "pp1"},   // the meteorite
      {.piece = 6, .picture = "pp2"},   // and the trunk.
      {.piece = 7, .picture = "pp1"},   // The glass plate of constellations.
      {.piece = 8, .picture = "pp2"},   // The cog.
      {.piece = 9, .picture = "pp3"},   // The prism.
      {.piece = 10, .picture = "pp3"},  // The golden sun.
    },

    .stacks = {{.stack = 1, .members = {3, 4, 5, 6}, .view = 10, .board = "star", .delayMs = 600}},

    // The comet's chart and the eclipse window.
    .clueViews = {{.view = 2, .sets = a(1)}, {.view = 8, .sets = a(2)}},

    .drops = {
      UseRule{.piece = 2, .view = 7, .target = "board", .then = playFrom(2)},
      UseRule{.piece = 7, .view = 11, .target = "book", .then = stopAt(2)},
      UseRule{.piece = 8, .view = 13, .target = "board1", .then = stopAt(2)},
      UseRule{.piece = 9, .view = 15, .target = "tv", .then = playFrom(2)},
      UseRule{.piece = 10, .view = 17, .target = "door", .then = playFrom(2)},
    },

    .clips = {
      // The telescope's eyepiece takes the orbits on which the comet of view 2 is marked.
      {"mbv_4", WheelLock{.symbols = 5, .state = arr(1), .target = {3, 2, 2, 2, 5, 4},
                          .needs = {a(1)}, .sets = puzzlesolved(1)}},
      // The cat's casket takes the vanes that the eyepiece shows upside down.
      {"bmc_13", WheelLock{.symbols = 4, .state = arr(2), .target = {3, 4, 1, 2},
                           .needs = {puzzlesolved(1)}, .sets = puzzlesolved(2), .offers = {1}}},
      // The locket's lid, and its icon.
      {"zfxsh_79", TriggerClip{.form = Form::Cover, .sets = gap(11), .hidesBlocker = true}},
      {"object1", changesWith(gap(11))},
      // The cabinet of weights takes what the locket's three balances weigh, heaviest first.
      {"bmcv_19", WheelLock{.symbols = 4, .state = arr(7), .target = {3, 4, 2, 1},
                            .needs = {gap(11)}, .sets = puzzlesolved(7), .eats = 1, .offers = {2}}},
      // The barograph takes the answers to the sums on the slate in that cabinet.
      {"nbvnvbn_28", WheelLock{.symbols = 10, .state = arr(3), .target = {5, 5, 7},
                               .needs = {puzzlesolved(7)}, .sets = puzzlesolved(3), .offers = {3}}},
      // The orrery runs, and its sun opens.
      {"vnvbnb_33", TriggerClip{.form = Form::Animated, .sets = gap(2), .end = 12, .offers = {4}}},
      // The hammer splits the meteorite.
      {"bmc_35", TargetView{.hit = pieceHit(2), .end = 21, .offers = {5}}},
      // The trunk takes the discs of the eclipse window, from the front to the back.
      {"bc_38", WheelLock{.symbols = 5, .state = arr(4), .target = {3, 5, 1, 2, 4},
                          .needs = {a(2)}, .sets = puzzlesolved(4), .offers = {6}}},
      // The pole star on the telescope's pier lacks its four rays.
      {"bmc_41", SlotBoard{.parts = {pieceHit(3), pieceHit(4), pieceHit(5), pieceHit(6)},
                           .complete = a(11), .offers = {7}}},
      // The plate joins the atlas's stars into four figures.
      {"bvnvbn_43", TargetView{.hit = pieceHit(7)}},
      // The clock takes the number of stars in each figure.
      {"nbnbv_44", WheelLock{.symbols = 10, .state = arr(5), .target = {8, 4, 6, 7},
                             .needs = {pieceHit(7)}, .sets = puzzlesolved(5), .offers = {8}}},
      // The cog starts the dial engine, which shows its own five pairs.
      {"mx_47", DialPuzzle{.pairs = {{"b3", "a4"}, {"b7", "a1"}, {"b5", "a6"}, {"b2", "a2"},
                                     {"b4", "a7"}},
                           .gate = pieceHit(8), .sets = puzzlesolved(9)}},
      // The long case gives the hops to make round the ring of signs in the solved engine.
      {"bbmvc_72", WheelLock{.symbols = 7, .state = arr(6), .target = {6, 2, 4, 3, 5, 3, 6, 4, 7},
                             .needs = {puzzlesolved(9)}, .sets = puzzlesolved(6), .offers = {9}}},
      // The prism throws seven bands on the spectroscope's screen.
      {"mnbmnm_76", TargetView{.hit = pieceHit(9), .end = 21}},
      // Each socket of the coin cabinet wants the keepsake that shows in its band.
      {"bc_86", CoinSwapPuzzle{.rot_arr = {{2, 3}, {3, 7, 1}, {2, 4, 5, 1}, {3, 5}, {6, 4, 3}, {5},
                                           {2}},
                               .state = arr(8), .needs = {pieceHit(9)}, .sets = puzzlesolved(8),
                               .offers = {10}}},
      // The sun opens the east doors on the morning.
      {"bmvc_103", ExitClip{.trigger = pieceHit(10), .opened = 39, .blocksOpening = true,
                            .scene = "page2", .last = 106}},

      // What the rooms show of the things that stay in reach after they have changed.
      {"eyepiece_look", changesWith(puzzlesolved(1))},
      // Opened, each shows what it holds until that is taken.
      {"casket_look", changesWith(puzzlesolved(2))},
      {"barograph_look", changesWith(puzzlesolved(3))},
      {"meteorite_look", changesWith(pieceHit(2))},
      {"trunk_look", changesWith(puzzlesolved(4))},
      {"clock_look", changesWith(puzzlesolved(5))},
      {"long_case_look", changesWith(puzzlesolved(6))},
      {"coins_look", changesWith(puzzlesolved(8))},
      {"cabinet_look", changesWith(puzzlesolved(7), pieceTaken(2))},
      {"star_look", changesWith(pieceHit(3), pieceHit(4), pieceHit(5), a(11))},
      {"atlas_look", changesWith(pieceHit(7))},
      {"engine_look", changesWith(pieceHit(8), puzzlesolved(9))},
      {"spectroscope_look", changesWith(pieceHit(9))},
    },
  };
}
// clang-format on

}  // namespace vurna
