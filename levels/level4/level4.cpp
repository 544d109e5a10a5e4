// Level 4: the music room, with the piano at its window end and a little stage at the other.
#include "framework/kinds.h"
#include "levels/level4/coin_swap_puzzle.h"
#include "levels/levels.h"

namespace vurna {

// clang-format off
LevelDesign level4() {
  return {
    .walkthrough = "/walkthrough/Vurna-Dravelon-4.html",
    .arrays = {{arr(9), {5, 8, 6, 2, 7, 3, 4, 1}}},

    .scenes = {
      {.label = "page1",
       .hotspots = {{.hotspot = 2, .until = {pieceTaken(3)}},
                    {.hotspot = 3, .until = {pieceTaken(3)}},
                    {.hotspot = 6, .until = {pieceTaken(5)}},
                    {.hotspot = 7, .until = {pieceTaken(6)}},
                    {.hotspot = 8, .after = {gap(2)}, .until = {pieceTaken(7)}},
                    {.hotspot = 13, .until = {pieceTaken(11)}}},
       .pickSpots = {1}},
      {.label = "page2",
       .hotspots = {{.hotspot = 1, .until = {puzzlesolved(1)}},
                    {.hotspot = 4, .until = {puzzlesolved(4)}},
                    {.hotspot = 5, .after = {gap(3)}, .until = {pieceTaken(4), puzzlesolved(5)}},
                    {.hotspot = 9, .until = {pieceTaken(8)}},
                    {.hotspot = 10, .until = {pieceTaken(9), puzzlesolved(7)}},
                    {.hotspot = 11, .after = {gap(3)}, .until = {pieceTaken(10)}},
                    {.hotspot = 12, .until = {puzzlesolved(8)}},
                    {.hotspot = 14, .until = {pieceHit(11)}}}},
    },

    .items = {
      // The medallion on the rug, missing from the violin picture.
      {.piece = 1, .picture = "pp"},
      // The record, the sheet of music and the fan: clues to be looked at.
      {.piece = 2, .picture = "pp1", .num = 16},
      {.piece = 3, .picture = "pp2", .num = 17},
      {.piece = 4, .picture = "pp", .num = 18, .refreshUntil = puzzlesolved(6)},
      // The tuning fork on the piano's keys, for the socket in the niche.
      {.piece = 6, .picture = "pp4"},
      // The monkey's two cymbals: under the dome, and in the tuba.
      {.piece = 7, .picture = "pp5"},
      {.piece = 8, .picture = "pp1"},
      // The cage's three songbirds: in the drum, under the fez, and in the metronome.
      {.piece = 5, .picture = "pp3"},
      {.piece = 9, .picture = "pp2"},
      {.piece = 10, .picture = "pp3"},
      // The clef key in the harp's plinth, for the door.
      {.piece = 11, .picture = "pp6"},
    },

    .stacks = {
      {.stack = 1, .members = {5, 9, 10}, .view = 12, .board = "box2", .finish = playFrom(2)},
      {.stack = 2, .members = {7, 8}, .view = 10, .board = "star", .finish = playFrom(2)},
    },

    .clueViews = {{.view = 16, .sets = a(1)}, {.view = 17, .sets = a(2)}},

    .drops = {
      UseRule{.piece = 1, .view = 1, .target = "board", .shows = "a1", .then = stopAt(2)},
      UseRule{.piece = 6, .view = 8, .target = "box1", .then = playFrom(2)},
      UseRule{.piece = 11, .view = 14, .target = "door", .then = playFrom(2)},
    },

    .clips = {
      // View 1, the violin picture: two rows of four medallions. Made whole, it shows four strings.
      {"bcvb_4", CoinSwapPuzzle{.rot_arr = {{2, 5}, {1, 3, 6}, {2, 4, 7}, {3, 8},
                                            {1, 6}, {5, 2, 7}, {6, 3, 8}, {4, 7}},
                                .state = arr(9), .gate = pieceHit(1), .sets = puzzlesolved(9)}},
      // View 2, the violin case. Each numbered pearl of view 1 lies on one symbol's string.
      {"bc_32", WheelLock{.symbols = 4, .state = arr(1), .target = {4, 2, 3, 1},
                          .needs = {puzzlesolved(9)}, .sets = puzzlesolved(1), .offers = {2}}},
      // View 3, the gramophone. The symbols lie along the record's groove, from the arrow inwards.
      {"bmc_36", WheelLock{.symbols = 5, .state = arr(2), .target = {5, 4, 3, 2},
                           .needs = {pieceTaken(2)}, .sets = puzzlesolved(2), .eats = 2,
                           .offers = {3}}},
      // View 4, the organ. Each digit is the sum of the notes in one bar of the sheet.
      {"bvxcmvc_40", WheelLock{.symbols = 10, .state = arr(3), .target = {5, 6, 9, 8},
                               .needs = {a(2)}, .sets = puzzlesolved(3), .eats = 3}},
      // View 5, the barrel organ. Each wheel names one of view 4's pipes by its rank in height.
      {"bmb_43", WheelLock{.symbols = 6, .state = arr(4), .target = {3, 6, 4, 2},
                           .needs = {puzzlesolved(3)}, .sets = puzzlesolved(4), .offers = {4}}},
      // View 6, the drum. Its arrows show, reversed, in the mirror of the barrel organ's lid.
      {"mnbnmbnm_47", WheelLock{.symbols = 4, .state = arr(5), .target = {4, 1, 3, 2},
                                .needs = {puzzlesolved(4)}, .sets = puzzlesolved(5), .offers = {5}}},
      // View 18, the fan, which spreads at a touch and then lies open in the bar too.
      {"fan_cover", TriggerClip{.form = Form::Cover, .sets = gap(4), .hidesBlocker = true}},
      {"object4", changesWith(gap(4))},
      // View 7, the piano. Its wheels count the things painted on the fan.
      {"bcvbvb_51", WheelLock{.symbols = 10, .state = arr(6), .target = {9, 8, 9, 4},
                              .needs = {gap(4)}, .sets = puzzlesolved(6), .eats = 4, .offers = {6}}},
      // View 13, the harp's pedal, which hoists the portrait off the niche.
      {"vbnvbn_117", TriggerClip{.form = Form::SceneReturn, .sets = gap(2), .end = 12,
                                 .scene = "page1"}},
      // View 8, the glass dome in the niche, which the tuning fork shatters.
      {"bc_55", TargetView{.hit = pieceHit(6), .end = 17, .offers = {7}}},
      // View 9, the tuba, which blows out what is stuck in it.
      {"bmbnm_59", TriggerClip{.form = Form::Animated, .sets = gap(1), .end = 13, .offers = {8}}},
      // View 10, the monkey, who claps his cymbals, loses his fez and shows two plates.
      {"bcv_62", SlotBoard{.parts = {pieceHit(7), pieceHit(8)}, .complete = a(12), .end = 9,
                           .offers = {9}}},
      // View 11, the metronome. Its digits are the monkey's plates, one laid on the other.
      {"bmb_63", WheelLock{.symbols = 10, .state = arr(7), .target = {7, 5},
                           .needs = {a(12)}, .sets = puzzlesolved(7), .offers = {10}}},
      // View 14, the cord beside the door, which draws the stage's curtain.
      {"bnmbnm_133", TriggerClip{.form = Form::SceneReturn, .sets = gap(3), .end = 17,
                                 .scene = "page2"}},
      // View 12, the birdcage, where each of the three birds sings a pattern.
      {"b_65", SlotBoard{.parts = {pieceHit(5), pieceHit(9), pieceHit(10)}, .complete = a(11),
                         .end = 15}},
      // View 13, the harp. It wants the next sign of each bird's song.
      {"bcvbcv_66", WheelLock{.symbols = 4, .state = arr(8), .target = {4, 2, 3},
                              .needs = {a(11)}, .sets = puzzlesolved(8), .offers = {11}}},
      // View 14 and its scene: the double door.
      {"bvbnvcopy_70", ExitClip{.trigger = pieceHit(11), .opened = 40, .blocksOpening = true,
                                .scene = "page2", .last = 106}},

      // The scenes show what has been done.
      {"portrait", changesWith(gap(2))},
      {"curtain", changesWith(gap(3))},
      {"curtain_cord", changesWith(gap(3))},
      {"harp_pedal", changesWith(gap(2))},
      {"violin_picture", changesWith(pieceHit(1), puzzlesolved(9))},
      {"violin_case", changesWith(puzzlesolved(1), pieceTaken(2))},
      {"gramophone", changesWith(puzzlesolved(2), pieceTaken(3))},
      {"organ", changesWith(puzzlesolved(3))},
      {"barrel_organ", changesWith(puzzlesolved(4), pieceTaken(4))},
      {"drum", changesWith(puzzlesolved(5), pieceTaken(5))},
      {"piano", changesWith(puzzlesolved(6), pieceTaken(6))},
      {"dome", changesWith(pieceHit(6), pieceTaken(7))},
      {"monkey", changesWith(pieceHit(7), a(12), pieceTaken(9))},
      {"metronome", changesWith(puzzlesolved(7), pieceTaken(10))},
      {"birdcage", changesWith(pieceHit(5), pieceHit(9), pieceHit(10))},
      {"harp", changesWith(puzzlesolved(8), pieceTaken(11))},
    },
  };
}
// clang-format on

}  // namespace vurna
