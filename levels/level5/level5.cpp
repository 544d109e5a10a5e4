// Level 5: the bedchamber and the dressing room.
#include "framework/kinds.h"
#include "levels/level4/coin_swap_puzzle.h"
#include "levels/level5/sequence_puzzle.h"
#include "levels/levels.h"

namespace vurna {

// clang-format off
LevelDesign level5() {
  return {
    .walkthrough = "/walkthrough/Vurna-Dravelon-5.html",
    .arrays = {{arr(7), {3, 6, 5, 1, 4, 2}}},

    .scenes = {
      {.label = "page1",
       .hotspots = {{.hotspot = 2, .until = {puzzlesolved(2)}},
                    {.hotspot = 4, .until = {pieceTaken(3)}},
                    {.hotspot = 5, .until = {pieceTaken(4)}},
                    {.hotspot = 7, .until = {pieceTaken(5)}},
                    {.hotspot = 9, .until = {pieceTaken(7)}},
                    {.hotspot = 12, .until = {pieceTaken(11)}},
                    {.hotspot = 14, .until = {pieceTaken(12)}},
                    {.hotspot = 17, .until = {pieceHit(15)}}}},
      {.label = "page2",
       .hotspots = {{.hotspot = 1, .until = {puzzlesolved(1)}},
                    {.hotspot = 3, .until = {pieceTaken(1), pieceTaken(2)}},
                    {.hotspot = 6, .until = {puzzlesolved(4)}},
                    {.hotspot = 8, .until = {pieceTaken(6)}},
                    {.hotspot = 10, .until = {pieceTaken(8)}},
                    {.hotspot = 11, .until = {pieceTaken(9), pieceTaken(10)}},
                    {.hotspot = 13, .until = {puzzlesolved(8)}},
                    {.hotspot = 15, .until = {pieceTaken(14)}},
                    {.hotspot = 16, .until = {pieceTaken(15)}}}},
    },

    .items = {
      {.piece = 1, .picture = "pp"},    // a ray of the star, in the scent cabinet
      {.piece = 2, .picture = "pp1"},   // the dancer, in the scent cabinet
      {.piece = 3, .picture = "pp", .num = 19, .refreshUntil = puzzlesolved(3)},   // the swan compact
      {.piece = 4, .picture = "pp1"},   // the candle, in the swan chest
      {.piece = 5, .picture = "pp2"},   // the scissors, in the hatbox
      {.piece = 6, .picture = "pp2"},   // the buckle, in the parcel
      {.piece = 7, .picture = "pp3", .num = 20, .refreshUntil = puzzlesolved(5)},  // the locket
      {.piece = 8, .picture = "pp3", .num = 21},  // the bedtime book, in the trunk
      {.piece = 9, .picture = "pp4", .num = 22},  // the necklace, in the linen press
      {.piece = 10, .picture = "pp5"},  // a ray, in the linen press
      {.piece = 11, .picture = "pp4"},  // the tap's handle, behind the headboard
      {.piece = 12, .picture = "pp5"},  // a ray, in the alarm clock
      {.piece = 13, .picture = "pp6"},  // a ray, under the cushion
      {.piece = 14, .picture = "pp7"},  // the cherries, in the jewel case
      {.piece = 15, .picture = "pp8"},  // the door's key, in the bird's beak
    },

    .stacks = {{.stack = 1, .members = {1, 10, 12, 13}, .view = 15, .board = "star",
                .finish = playFrom(2)}},

    .clueViews = {{.view = 21, .sets = a(1)}, {.view = 22, .sets = a(2)}},

    .drops = {
      UseRule{.piece = 2, .view = 4, .target = "board5", .on = 10, .then = playFrom(11)},
      UseRule{.piece = 4, .view = 6, .target = "board", .then = playFrom(2)},
      UseRule{.piece = 5, .view = 8, .target = "box1", .then = playFrom(2)},
      UseRule{.piece = 6, .view = 9, .target = "shoe", .then = playFrom(2)},
      UseRule{.piece = 11, .view = 13, .target = "board1", .then = playFrom(2)},
      UseRule{.piece = 14, .view = 16, .target = "board2", .on = 8, .then = playFrom(9)},
      UseRule{.piece = 15, .view = 17, .target = "door", .then = playFrom(2)},
    },

    .clips = {
      // The switchboard's lever lights four bulbs, whose wires lead to the wheels below them.
      {"bmbnm_4", TriggerClip{.form = Form::DelayedSwitch, .sets = gap(1)}},
      {"vbnvbn_8", WheelLock{.symbols = 4, .state = arr(1), .target = {3, 2, 4, 2},
                             .needs = {gap(1)}, .sets = puzzlesolved(1)}},
      // The fan spreads and shows four bottles, from full to nearly empty.
      {"bnm_42", TriggerClip{.form = Form::Animated, .sets = gap(3), .end = 10}},
      // The scent cabinet, which the switchboard feeds. Its buttons are the fan's bottles.
      {"bmc_11", SequencePuzzle{.order = {{4}, {2}, {1}, {3}}, .needs = {puzzlesolved(1)},
                                .sets = puzzlesolved(2), .offers = {1, 2}}},
      // The music box opens, and plays once its dancer is back.
      {"Timeline_17", TriggerClip{.form = Form::TwoStage, .sets = gap(2), .wait = 10, .piece = 2,
                                  .end = 49, .offers = {3}}},
      // The swan compact holds four digits, each back to back with its reflection.
      {"zfxsh_79", TriggerClip{.form = Form::Cover, .sets = gap(11), .hidesBlocker = true}},
      {"object3", changesWith(gap(11))},
      // The swan chest at the foot of the bed.
      {"bmcbvm_20", WheelLock{.symbols = 10, .state = arr(3), .target = {3, 4, 6, 5},
                              .needs = {gap(11)}, .sets = puzzlesolved(3), .eats = 3, .offers = {4}}},
      // The candle throws the shadow of a pile of hats on the folding screen.
      {"nmvnb_24", TargetView{.hit = pieceHit(4), .end = 9}},
      // The tall hatbox.
      {"bvmbnm_32", WheelLock{.symbols = 4, .state = arr(4), .target = {3, 4, 1, 2},
                              .needs = {pieceHit(4)}, .sets = puzzlesolved(4), .offers = {5}}},
      // The cobbler's parcel, and the slipper that lacks the buckle inside it.
      {"bcmv_36", TargetView{.hit = pieceHit(5), .end = 12, .offers = {6}}},
      {"b_39", TargetView{.hit = pieceHit(6), .end = 16, .offers = {7}}},
      // The locket holds pressed flowers: each leaf stands for the petals on its stem.
      {"bmv_81", TriggerClip{.form = Form::Cover, .sets = gap(12), .hidesBlocker = true}},
      {"object7", changesWith(gap(12))},
      // The trunk, with a leaf over each wheel.
      {"mnbnmb_43", WheelLock{.symbols = 10, .state = arr(5), .target = {6, 4, 5},
                              .needs = {gap(12)}, .sets = puzzlesolved(5), .eats = 7, .offers = {8}}},
      // The linen press: its six animals sleep or wake as they do in the book, view 21.
      {"bm_47", WheelLock{.symbols = 2, .state = arr(6), .target = {2, 1, 2, 1, 1, 2},
                          .needs = {a(1)}, .sets = puzzlesolved(6), .eats = 8, .offers = {9, 10}}},
      // The headboard: its charms go round in the order of the necklace, view 22.
      {"bmb_51", CoinSwapPuzzle{.rot_arr = {{2, 4}, {1, 3}, {2, 4, 6}, {3, 1, 5}, {4, 6}, {5, 3}},
                                .state = arr(7), .needs = {a(2)}, .sets = puzzlesolved(7),
                                .eats = 9, .offers = {11}}},
      // The hot tap steams up the mirror, where four arrows point at signs on the frame.
      {"bm_66", TargetView{.hit = pieceHit(11), .end = 31}},
      // The alarm clock, with one of those arrows over each wheel.
      {"Timeline_68", WheelLock{.symbols = 8, .state = arr(8), .target = {6, 8, 4, 2},
                                .needs = {pieceHit(11)}, .sets = puzzlesolved(8), .offers = {12}}},
      // The cushion on the dressing room's pouffe.
      {"bnmbnm_156", TriggerClip{.form = Form::Switch, .sets = gap(5), .offers = {13}}},
      // The jewel case with the star.
      {"vvnvbn_71", SlotBoard{.parts = {pieceHit(1), pieceHit(10), pieceHit(12), pieceHit(13)},
                              .complete = a(11), .offers = {14}}},
      // Under the cage's cloth a clockwork bird holds the key, and lets go of it for the cherries.
      {"nm_73", TriggerClip{.form = Form::TwoStage, .sets = gap(4), .wait = 8, .piece = 14,
                            .end = 16, .offers = {15}}},
      // The door with the moon opens on the clock workshop.
      {"bvbnvcopy_76", ExitClip{.trigger = pieceHit(15), .opened = 40, .scene = "page1", .last = 106}},

      // The same things as the rooms show them.
      {"lamps_look", changesWith(gap(1))},
      {"current_look", changesWith(puzzlesolved(1))},
      {"fan_look", changesWith(gap(3))},
      {"cabinet_look", changesWith(puzzlesolved(2))},
      {"music_box_look", changesWith(gap(2))},
      {"dancer_look", changesWith(pieceHit(2))},
      {"chest_look", changesWith(puzzlesolved(3))},
      {"screen_look", changesWith(pieceHit(4))},
      {"hatbox_look", changesWith(puzzlesolved(4))},
      {"parcel_look", changesWith(pieceHit(5))},
      {"slipper_look", changesWith(pieceHit(6))},
      {"trunk_look", changesWith(puzzlesolved(5))},
      {"press_look", changesWith(puzzlesolved(6))},
      {"headboard_look", changesWith(puzzlesolved(7))},
      {"washstand_look", changesWith(pieceHit(11))},
      {"clock_look", changesWith(puzzlesolved(8))},
      {"jewel_case_look", changesWith(a(11))},
      {"cloth_look", changesWith(gap(4))},
      {"bird_look", changesWith(pieceHit(14))},
      // What a close-up offers stays in its room until it is picked.
      {"cabinet_ray_look", changesWith(puzzlesolved(2), pieceTaken(1))},
      {"cabinet_dancer_look", changesWith(puzzlesolved(2), pieceTaken(2))},
      {"compact_look", changesWith(pieceHit(2), pieceTaken(3))},
      {"candle_look", changesWith(puzzlesolved(3), pieceTaken(4))},
      {"scissors_look", changesWith(puzzlesolved(4), pieceTaken(5))},
      {"buckle_look", changesWith(pieceHit(5), pieceTaken(6))},
      {"locket_look", changesWith(pieceHit(6), pieceTaken(7))},
      {"book_look", changesWith(puzzlesolved(5), pieceTaken(8))},
      {"press_necklace_look", changesWith(puzzlesolved(6), pieceTaken(9))},
      {"press_ray_look", changesWith(puzzlesolved(6), pieceTaken(10))},
      {"tap_handle_look", changesWith(puzzlesolved(7), pieceTaken(11))},
      {"clock_ray_look", changesWith(puzzlesolved(8), pieceTaken(12))},
      // Each ray placed on the jewel case's star, until the star swings aside with all four.
      {"star_ray1_look", changesWith(pieceHit(1), a(11))},
      {"star_ray2_look", changesWith(pieceHit(10), a(11))},
      {"star_ray3_look", changesWith(pieceHit(12), a(11))},
      {"star_ray4_look", changesWith(pieceHit(13), a(11))},
      {"cherries_look", changesWith(a(11), pieceTaken(14))},
      {"key_look", changesWith(pieceHit(14), pieceTaken(15))},
    },
  };
}
// clang-format on

}  // namespace vurna
