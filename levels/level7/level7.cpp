// Level 7: the attic, from its door end to its chimney end.
#include "framework/kinds.h"
#include "levels/level7/animated_wheel_lock.h"
#include "levels/levels.h"

namespace vurna {

// clang-format off
LevelDesign level7() {
  // The airship's five propellers. The belts on the plan in the fort, view 12, say how each turns.
  const AnimatedWheelLock airship{.state = arr(10), .target = {5, 14, 5, 5, 14},
                                  .needs = {puzzlesolved(8)}, .sets = puzzlesolved(10),
                                  .offers = {9}};
  return {
    .walkthrough = "/walkthrough/Vurna-Dravelon-7.html",

    .scenes = {
      {.label = "page1",
       .hotspots = {{.hotspot = 1, .until = {puzzlesolved(2)}},
                    {.hotspot = 3, .until = {puzzlesolved(3)}},
                    {.hotspot = 5, .until = {pieceTaken(3)}},
                    {.hotspot = 6, .until = {puzzlesolved(5)}},
                    {.hotspot = 8, .until = {pieceTaken(5)}},
                    {.hotspot = 10, .until = {pieceTaken(7), pieceTaken(8)}},
                    {.hotspot = 13, .until = {pieceTaken(9)}},
                    {.hotspot = 14, .until = {pieceTaken(10)}},
                    {.hotspot = 17, .until = {pieceTaken(12)}},
                    {.hotspot = 18, .until = {pieceHit(12)}}}},
      {.label = "page2",
       .hotspots = {{.hotspot = 2, .until = {puzzlesolved(1)}},
                    {.hotspot = 4, .until = {pieceTaken(1), pieceTaken(2)}},
                    {.hotspot = 7, .until = {pieceTaken(4)}},
                    {.hotspot = 9, .until = {pieceTaken(6)}},
                    {.hotspot = 11, .until = {puzzlesolved(8)}},
                    {.hotspot = 12, .until = {puzzlesolved(10)}},
                    {.hotspot = 15, .until = {puzzlesolved(9)}},
                    {.hotspot = 16, .until = {pieceTaken(11)}}}},
    },

    .items = {
      {.piece = 1, .picture = "pp"},              // a pane of the star, in the dovecote
      {.piece = 2, .picture = "pp1", .num = 20},  // the luggage label, in the dovecote
      {.piece = 3, .picture = "pp"},              // a pane, in the trunk
      {.piece = 4, .picture = "pp2", .num = 21},  // the folding block, in the jack-in-the-box
      {.piece = 5, .picture = "pp1", .num = 22},  // the sampler, in the hatbox
      {.piece = 6, .picture = "pp3"},             // the crank, in the sewing machine
      {.piece = 7, .picture = "pp2"},             // a pane, in the hoist's basket
      {.piece = 8, .picture = "pp3"},             // the matches, in the hoist's basket
      {.piece = 9, .picture = "pp4"},             // a pane, in the airship
      {.piece = 10, .picture = "pp5"},            // a pane, under the rocking horse's saddle
      {.piece = 11, .picture = "pp4"},            // the shears, in the tool chest
      {.piece = 12, .picture = "pp6"},            // the key, on the dummy under the dust sheet
    },

    .stacks = {{.stack = 1, .members = {1, 3, 7, 9, 10}, .view = 15, .board = "star",
                .delayMs = 600}},

    // The painting of the house by the lake.
    .clueViews = {{.view = 2, .sets = a(1)}},

    .drops = {
      UseRule{.piece = 6, .view = 10, .target = "board1", .then = playFrom(2)},
      UseRule{.piece = 8, .view = 11, .target = "lamp", .on = 13, .then = playFrom(14)},
      UseRule{.piece = 11, .view = 17, .target = "cloth", .then = playFrom(2)},
      UseRule{.piece = 12, .view = 18, .target = "door", .then = playFrom(2)},
    },

    .clips = {
      // The dolls' house. Its windows are those of the reflection in the painting, view 2.
      {"c_4", WheelLock{.symbols = 3, .state = arr(1), .target = {2, 3, 3, 2, 2, 3, 3, 3, 2, 3, 2},
                        .needs = {a(1)}, .sets = puzzlesolved(1)}},
      // The ark. Each cabin wants the animal that has its wallpaper in the dolls' house.
      {"vnvnb_10", WheelLock{.symbols = 5, .state = arr(2), .target = {5, 2, 4, 3},
                             .needs = {puzzlesolved(1)}, .sets = puzzlesolved(2)}},
      // The dovecote. It wants what lacks its twin on each deck of the ark.
      {"bm_13", WheelLock{.symbols = 4, .state = arr(3), .target = {2, 4, 3},
                          .needs = {puzzlesolved(2)}, .sets = puzzlesolved(3), .offers = {1, 2}}},
      // The trunk. Its digits have blotted across the fold of the label, view 20.
      {"bm_18", WheelLock{.symbols = 10, .state = arr(4), .target = {5, 7, 3, 4},
                          .needs = {pieceTaken(2)}, .sets = puzzlesolved(4), .eats = 2,
                          .offers = {3}}},

      // The jumping jack's cord.
      {"bnmbnm_21", TriggerClip{.form = Form::Switch, .sets = gap(1)}},
      // The jack-in-the-box. Its arrows point as the jumping jack's limbs do, suit by suit.
      {"b_23", WheelLock{.symbols = 8, .state = arr(5), .target = {7, 5, 2, 8},
                         .needs = {gap(1)}, .sets = puzzlesolved(5), .offers = {4}}},
      // The folding block falls open, in view 21.
      {"mnbmbnm_27", TriggerClip{.form = Form::Animated, .sets = gap(2), .end = 18}},
      // The hatbox. It wants the faces opposite the swallow and the butterfly on the block.
      {"vbnbvncx_28", WheelLock{.symbols = 10, .state = arr(6), .target = {8, 6},
                                .needs = {pieceTaken(4)}, .sets = puzzlesolved(6), .eats = 4,
                                .offers = {5}}},
      // The sewing machine. It wants the next stitch in each row of the sampler, view 22.
      {"mnbm_34", WheelLock{.symbols = 4, .state = arr(7), .target = {4, 3, 2},
                            .needs = {pieceTaken(5)}, .sets = puzzlesolved(7), .eats = 5,
                            .offers = {6}}},
      // The hoist: the crank lets its basket down.
      {"vnbn_41", TargetView{.hit = pieceHit(6), .end = 37, .offers = {7, 8}}},
      // The night lamp is opened, then lit, and throws five towers on the wall.
      {"Timeline_44", TriggerClip{.form = Form::TwoStage, .sets = gap(3), .wait = 13, .piece = 8,
                                  .end = 22}},
      // The toy fort. Each tower wants the sign on the line that its shadow reaches, view 11.
      {"bcmv_46", WheelLock{.symbols = 5, .state = arr(8), .target = {2, 3, 5, 3, 4},
                            .needs = {pieceHit(8)}, .sets = puzzlesolved(8)}},
      {"bmcv_49", airship},
      {"bm_50", AnimatedWheel{airship}},

      // The rocking horse throws up its saddle.
      {"mbnm_52", TriggerClip{.form = Form::Animated, .sets = gap(4), .end = 15, .offers = {10}}},

      // The star window. Once it is whole, beads light up in its panes.
      {"bcvbm_54", SlotBoard{.parts = {pieceHit(1), pieceHit(3), pieceHit(7), pieceHit(9),
                                       pieceHit(10)},
                             .complete = a(11)}},
      // The tool chest. Each wheel counts the beads in the panes that are marked above it.
      {"bm_55", WheelLock{.symbols = 10, .state = arr(9), .target = {5, 5, 8},
                          .needs = {a(11)}, .sets = puzzlesolved(9), .offers = {11}}},
      // The dummy: the shears cut its cord, and the dust sheet falls.
      {"bmc_58", TargetView{.hit = pieceHit(11), .end = 10, .offers = {12}}},
      // The padlocked door to the glasshouse.
      {"bvbnvcopy_61", ExitClip{.trigger = pieceHit(12), .opened = 40, .blocksOpening = true,
                                .scene = "page1", .last = 106}},

      // What the rooms show of things as their close-ups leave them: shut, opened with what is still
      // in them, emptied. Each stands in its hotspot and again beneath it, for once it is gone.
      {"house_look", changesWith(puzzlesolved(1))},
      {"ark_look", changesWith(puzzlesolved(2))},
      {"cote_look", ItemLookClip{.looks = {{.when = pieceTaken(1), .unless = pieceTaken(2), .frame = 3},
                                           {.when = pieceTaken(2), .unless = pieceTaken(1), .frame = 4},
                                           {.when = pieceTaken(1), .frame = 5},
                                           {.when = puzzlesolved(3), .frame = 2}},
                                 .refreshFrame = 6}},
      {"trunk_look", changesWith(puzzlesolved(4), pieceTaken(3))},
      {"jack_look", changesWith(gap(1))},
      {"jackbox_look", changesWith(puzzlesolved(5), pieceTaken(4))},
      {"hatbox_look", changesWith(puzzlesolved(6), pieceTaken(5))},
      {"machine_look", changesWith(puzzlesolved(7), pieceTaken(6))},
      {"crank_look", changesWith(pieceHit(6))},
      {"basket_look", changesWith(pieceHit(6))},
      {"lamp_look", changesWith(pieceHit(8))},
      {"fort_look", changesWith(puzzlesolved(8))},
      {"ship_look", changesWith(puzzlesolved(10), pieceTaken(9))},
      {"horse_look", changesWith(pieceTaken(10))},
      {"star_look", changesWith(pieceHit(1), pieceHit(3), pieceHit(7), pieceHit(9), pieceHit(10),
                                a(11))},
      {"chest_look", changesWith(puzzlesolved(9), pieceTaken(11))},
      {"dummy_look", changesWith(pieceHit(11), pieceTaken(12))},
    },
  };
}
// clang-format on

}  // namespace vurna
