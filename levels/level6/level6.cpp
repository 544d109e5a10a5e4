// Level 6: the clock workshop, with the forge on the left and the clock room on the right.
#include "framework/kinds.h"
#include "levels/level5/sequence_puzzle.h"
#include "levels/level6/coin_path_puzzle.h"
#include "levels/levels.h"

namespace vurna {

// clang-format off
LevelDesign level6() {
  const Check1 furnaceFitted{.parts = {pieceHit(1), pieceHit(7), pieceHit(12), pieceHit(13)},
                             .sets = a(13), .delayMs = 500};
  return {
    .walkthrough = "/walkthrough/Vurna-Dravelon-6.html",
    .arrays = {{arr(5), {6, 3, 5, 6, 6, 1, 2, 4, 6, 6}}},

    .scenes = {
      {.label = "page1",
       .hotspots = {{.hotspot = 1, .until = {puzzlesolved(2)}},
                    {.hotspot = 3, .until = {pieceTaken(1)}},
                    {.hotspot = 4, .until = {pieceTaken(2)}},
                    {.hotspot = 6, .until = {pieceTaken(3)}},
                    {.hotspot = 9, .until = {pieceTaken(6)}},
                    {.hotspot = 12, .until = {pieceTaken(8)}},
                    {.hotspot = 14, .until = {pieceTaken(10)}},
                    {.hotspot = 17, .until = {pieceTaken(14)}}},
       .pickSpots = {16}},
      {.label = "page2",
       .hotspots = {{.hotspot = 2, .until = {puzzlesolved(1)}},
                    {.hotspot = 5, .until = {puzzlesolved(3)}},
                    {.hotspot = 7, .until = {pieceTaken(4)}},
                    {.hotspot = 8, .until = {pieceTaken(5)}},
                    {.hotspot = 10, .until = {puzzlesolved(4), puzzlesolved(5)}},
                    {.hotspot = 11, .until = {pieceTaken(7)}},
                    {.hotspot = 13, .until = {pieceTaken(9), puzzlesolved(7)}},
                    {.hotspot = 15, .until = {pieceTaken(11), pieceTaken(12)}},
                    {.hotspot = 16, .until = {pieceTaken(13)}},
                    {.hotspot = 18, .until = {pieceTaken(15)}},
                    {.hotspot = 19, .until = {pieceHit(15)}}}},
    },

    .items = {
      {.piece = 1, .picture = "pp"},    // the crucible
      {.piece = 2, .picture = "pp1"},   // the crank
      {.piece = 3, .picture = "pp2"},   // the cog in the writing box
      {.piece = 4, .picture = "pp"},    // the cuckoo's cog
      {.piece = 5, .picture = "pp1"},   // the tortoise's cog
      {.piece = 6, .picture = "pp3"},   // the cog in the vice
      {.piece = 7, .picture = "pp2"},   // the handwheel
      {.piece = 8, .picture = "pp4"},   // the clock weight in the chest
      {.piece = 9, .picture = "pp3"},   // the weight in the cupboard
      {.piece = 10, .picture = "pp5"},  // the weight in the tub
      {.piece = 11, .picture = "pp4", .num = 22, .refreshUntil = puzzlesolved(6)},  // the notebook
      {.piece = 12, .picture = "pp5"},  // the bellows
      {.piece = 13, .picture = "pp6"},  // the key's mould
      {.piece = 14, .picture = "pp6"},  // the rough casting
      {.piece = 15, .picture = "pp7"},  // the finished key
      {.piece = 16, .picture = "pp7", .num = 21, .refreshUntil = puzzlesolved(5)},  // the blueprint
    },

    .stacks = {
      {.stack = 1, .members = {3, 4, 5, 6}, .view = 10, .board = "star", .delayMs = 600},
      {.stack = 2, .members = {8, 9, 10}, .view = 15, .board = "board3"},
    },

    // The pin wheel.
    .clueViews = {{.view = 2, .sets = a(1)}},

    .drops = {
      UseRule{.piece = 2, .view = 5, .target = "board1", .then = playFrom(2)},
      UseRule{.piece = 1, .view = 17, .target = "board4", .shows = "a1", .check1 = furnaceFitted},
      UseRule{.piece = 7, .view = 17, .target = "board4", .shows = "a2", .check1 = furnaceFitted},
      UseRule{.piece = 12, .view = 17, .target = "board4", .shows = "a3", .check1 = furnaceFitted},
      UseRule{.piece = 13, .view = 17, .target = "board4", .shows = "a4", .check1 = furnaceFitted},
      UseRule{.piece = 14, .view = 18, .target = "board5", .then = playFrom(2)},
      UseRule{.piece = 15, .view = 19, .target = "door", .then = playFrom(2)},
    },

    .clips = {
      // The three bells, rung as the pin wheel in view 2 says. They uncover four tumbled watches.
      {"bm_4", SequencePuzzle{.order = {{1},
                                        {2, playFrom(2)}, {2, playFrom(2)}, {2, playFrom(2)},
                                        {2, stopAt(14)},
                                        {3, playFrom(2)}, {3, playFrom(2)}, {3, stopAt(15)}},
                              .restartsOnArrival = true, .needs = {a(1)}, .sets = puzzlesolved(1)}},
      {"Symbol7_8", RewindButton{.done = 14}},
      {"vbmnvnvbn_6", RewindButton{.done = 15}},
      // The watch cabinet: a bolt, its doors, then four watches to set like those in view 1.
      {"bmbnmn_15", Stages{StepChain{.steps = {{1, gap(1)}, {2, gap(2)}}},
                           WheelLock{.symbols = 4, .state = arr(2), .target = {2, 4, 1, 3},
                                     .needs = {puzzlesolved(1)}, .sets = puzzlesolved(2),
                                     .offers = {1}, .frame = 3}}},

      // The apron's pocket.
      {"Timeline_21", TriggerClip{.form = Form::Switch, .sets = gap(3), .offers = {2}}},
      // The clockwork scribe, who writes on the far side of a pane.
      {"bbc_24", TargetView{.hit = pieceHit(2), .end = 25}},
      // The writing box. Its code is what the scribe wrote, view 5.
      {"vm_26", WheelLock{.symbols = 10, .state = arr(3), .target = {5, 9, 3},
                          .needs = {pieceHit(2)}, .sets = puzzlesolved(3), .offers = {3}}},

      // The cuckoo clock, the tortoise and the vice.
      {"Timeline_30", TriggerClip{.form = Form::Animated, .sets = gap(4), .end = 15, .offers = {4}}},
      {"bmbnm_32", TriggerClip{.form = Form::Animated, .sets = gap(5), .end = 15, .offers = {5}}},
      {"mbnmn_34", TriggerClip{.form = Form::Animated, .sets = gap(6), .end = 15, .offers = {6}}},
      // The master clock, whose four dials run once it has its cogs.
      {"xcmvxc_37", SlotBoard{.parts = {pieceHit(3), pieceHit(4), pieceHit(5), pieceHit(6)},
                              .complete = a(11)}},
      // The long chest. Its code is where the master clock's eight hands point, view 10.
      {"bx_53", WheelLock{.symbols = 10, .state = arr(4), .target = {5, 8, 4, 6, 5, 2, 7, 4},
                          .needs = {a(11)}, .sets = puzzlesolved(4), .offers = {8}}},

      // The tool cupboard and the quenching tub.
      {"vbn_57", TriggerClip{.form = Form::Switch, .sets = gap(7), .offers = {9}}},
      {"cvbcvb_59", TriggerClip{.form = Form::Animated, .sets = gap(8), .end = 12, .offers = {10}}},
      // The hatch: weights raise its shutter, and its lock asks for the tools missing in view 13.
      {"bc_61", Stages{SlotBoard{.parts = {pieceHit(8), pieceHit(9), pieceHit(10)},
                                 .complete = a(12)},
                       WheelLock{.symbols = 4, .state = arr(7), .target = {2, 4, 3},
                                 .needs = {gap(7)}, .sets = puzzlesolved(7), .offers = {11, 12},
                                 .frame = 2}}},

      // The notebook, and the scales whose four loads it lets the player weigh.
      {"bmcv_78", TriggerClip{.form = Form::Cover, .sets = gap(12)}},
      {"object11", changesWith(gap(12))},
      {"bcvb_66", WheelLock{.symbols = 10, .state = arr(6), .target = {8, 8, 5, 7},
                            .needs = {gap(12)}, .sets = puzzlesolved(6), .eats = 11, .offers = {13}}},

      // The blueprint, and the coin board whose goal it shows.
      {"dfghfgk_76", TriggerClip{.form = Form::Cover, .sets = gap(11)}},
      {"object16", changesWith(gap(11))},
      {"mbnm_38", CoinPathPuzzle{.paths = {{1, 7, 9}, {1, 8, 10}, {2, 3, 7}, {2, 6, 15}, {2, 7, 14},
                                           {2, 9, 5}, {3, 9, 6}, {4, 6, 3}, {4, 10, 4}, {5, 6, 2},
                                           {5, 10, 1}, {7, 8, 8}, {8, 9, 13}, {9, 10, 12}},
                                 .state = arr(5), .crtarr = {1, 2, 3, 4, 5, 6, 6, 6, 6, 6},
                                 .needs = {gap(11)}, .sets = puzzlesolved(5), .eats = 16,
                                 .offers = {7}}},

      // The furnace casts a key, the grindstone finishes it, and it opens the door to the attic.
      {"b_69", SlotBoard{.parts = furnaceFitted.parts, .complete = a(13), .offers = {14}}},
      {"mb_71", TargetView{.hit = pieceHit(14), .end = 15, .offers = {15}}},
      {"bvbnvcopy_73", ExitClip{.trigger = pieceHit(15), .opened = 40, .blocksOpening = true,
                                .scene = "page2", .last = 104}},

      // The rooms keep up with their close-ups: parts fitted, shutters and doors open, figures written.
      // The cabinet's and the cupboard's doors stand open in the room once their things are taken, since
      // their own buttons' flags are theirs alone.
      {"crucible_look", changesWith(pieceHit(1))},
      {"handwheel_look", changesWith(pieceHit(7))},
      {"bellows_look", changesWith(pieceHit(12))},
      {"mould_look", changesWith(pieceHit(13))},
      {"chime_look", changesWith(puzzlesolved(1))},
      {"cabinet_look", changesWith(pieceTaken(1))},
      {"scribe_look", changesWith(pieceHit(2))},
      {"cupboard_look", changesWith(pieceTaken(9))},
      // The master clock with one to four cogs.
      {"master_clock_look", changesWith(pieceHit(3), pieceHit(4), pieceHit(5), pieceHit(6))},
      // The hatch with one weight, with two, with its shutter up, and open.
      {"hatch_look", changesWith(pieceHit(8), pieceHit(9), a(12), puzzlesolved(7))},
    },
  };
}
// clang-format on

}  // namespace vurna
