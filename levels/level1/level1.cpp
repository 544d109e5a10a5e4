// Level 1: the study, the library wall and the fireside.
#include "framework/kinds.h"
#include "levels/level1/tile_swap_puzzle.h"
#include "levels/levels.h"

namespace vurna {

// clang-format off
LevelDesign level1() {
  // Flags tie these tables together: what one row sets, another waits for, so a flag has to be
  // renumbered in all its rows at once. The first lock needs a(1), set by view 2, and offers piece
  // 1; the drop of that piece gives pieceHit(1), which the lock with arr(2) needs. Likewise the
  // tile puzzle waits for pieceHit(6) and sets a(20), needed by the lock with arr(6). The starting
  // arr(5) must hold each of 1 to 16 once, since the puzzle just exchanges pieces; none starts in
  // place, as tile 1 shows 16 and tile 2 shows 10.
  return {
    .walkthrough = "/walkthrough/Vurna-Dravelon.html",
    .arrays = {{arr(5), {16, 10, 6, 2, 11, 7, 15, 3, 12, 8, 4, 13, 9, 5, 1, 14}}},

    .scenes = {
      {.label = "page1",
       .hotspots = {{.hotspot = 1, .until = {pieceTaken(1)}},
                    {.hotspot = 6, .until = {puzzlesolved(4)}},
                    {.hotspot = 8, .until = {puzzlesolved(6)}},
                    {.hotspot = 11, .until = {pieceTaken(8)}},
                    {.hotspot = 14, .until = {pieceHit(9), gap(2)}}},
       .keepsBackdropOnce = gap(2)},
      {.label = "page2",
       .hotspots = {{.hotspot = 3, .until = {puzzlesolved(2)}},
                    {.hotspot = 5, .until = {pieceTaken(4)}},
                    {.hotspot = 9, .until = {pieceTaken(7), puzzlesolved(7)}},
                    {.hotspot = 13, .after = {gap(3)}, .until = {pieceTaken(9)}}}},
      {.label = "page3",
       .hotspots = {{.hotspot = 2, .until = {puzzlesolved(1)}},
                    {.hotspot = 4, .until = {pieceTaken(2), pieceTaken(3)}},
                    {.hotspot = 7, .until = {pieceTaken(5), pieceTaken(6)}},
                    {.hotspot = 10, .until = {puzzlesolved(8)}},
                    {.hotspot = 12, .until = {puzzlesolved(9)}}}},
    },

    .items = {
      {.piece = 1, .picture = "pp"},
      {.piece = 2, .picture = "pp", .num = 16, .refreshUntil = puzzlesolved(3)},
      {.piece = 3, .picture = "pp1"},
      {.piece = 4, .picture = "pp"},
      {.piece = 5, .picture = "pp2"},
      {.piece = 6, .picture = "pp3"},
      {.piece = 7, .picture = "pp1"},
      {.piece = 8, .picture = "pp1"},
      {.piece = 9, .picture = "pp2"},
    },

    .clueViews = {{.view = 2, .sets = a(1)}},

    .drops = {
      UseRule{.piece = 1, .view = 3, .target = "board", .then = playFrom(2)},
      UseRule{.piece = 3, .view = 12, .target = "board1", .shows = "a1"},
      UseRule{.piece = 7, .view = 12, .target = "board1", .shows = "a2"},
      UseRule{.piece = 8, .view = 12, .target = "board1", .shows = "a3"},
      UseRule{.piece = 5, .view = 12, .target = "board1", .shows = "a4"},
      UseRule{.piece = 4, .view = 6, .target = "board2", .then = playFrom(2)},
      UseRule{.piece = 6, .view = 8, .target = "pic", .shows = "mc.a7", .then = stopAt(3)},
      UseRule{.piece = 9, .view = 14, .target = "board3", .then = stopAt(2)},
    },

    .clips = {
      {"n_4", WheelLock{.symbols = 10, .state = arr(1), .target = {9, 5, 3, 7},
                        .needs = {a(1)}, .sets = puzzlesolved(1), .offers = {1}}},
      {"vnbvn_11", TargetView{.hit = pieceHit(1), .end = 18}},
      {"bc_12", WheelLock{.symbols = 10, .state = arr(2), .target = {9, 4, 5, 7},
                          .needs = {pieceHit(1)}, .sets = puzzlesolved(2), .offers = {2, 3}}},
      {"bmv_89", TriggerClip{.form = Form::Cover, .sets = gap(1), .hidesBlocker = true}},
      {"object2", changesWith(gap(1))},
      {"vnvbn_18", WheelLock{.symbols = 4, .state = arr(3), .target = {4, 1, 2, 3},
                             .needs = {gap(1)}, .sets = puzzlesolved(3), .eats = 2, .offers = {4}}},
      {"bxcvbm_22", TargetView{.hit = pieceHit(4), .end = 12}},
      {"bmc_23", WheelLock{.symbols = 4, .state = arr(4), .target = {4, 1, 2, 3},
                           .needs = {pieceHit(4)}, .sets = puzzlesolved(4), .offers = {5, 6}}},
      {"vxmcnv_32", TileSwapPuzzle{.state = arr(5), .missing = 7, .gate = pieceHit(6),
                                   .sets = a(20)}},
      {"bmbnmcxc_68", WheelLock{.symbols = 10, .state = arr(6), .target = {9, 10, 6, 7},
                                .needs = {a(20)}, .sets = puzzlesolved(6), .offers = {7}}},
      {"bmbnmxc_71", WheelLock{.symbols = 5, .state = arr(7), .target = {2, 4, 3, 5},
                               .needs = {puzzlesolved(6)}, .sets = puzzlesolved(7)}},
      {"bcmvbvcv_74", WheelLock{.symbols = 4, .state = arr(8), .target = {2, 1, 4, 3},
                                .needs = {puzzlesolved(7)}, .sets = puzzlesolved(8), .offers = {8}}},
      {"vmx_78", SlotBoard{.parts = {pieceHit(3), pieceHit(7), pieceHit(8), pieceHit(5)}}},
      {"bm_154", TriggerClip{.form = Form::SceneReturn, .sets = gap(3), .end = 11,
                             .scene = "page2"}},
      {"bmbmcvb_83", WheelLock{.symbols = 4, .state = arr(9), .target = {3, 4, 1, 2},
                               .needs = {pieceHit(3), pieceHit(5), pieceHit(7), pieceHit(8)},
                               .sets = puzzlesolved(9), .offers = {9}}},
      {"vnxncv_87", StepChain{.gate = pieceHit(9), .steps = {{2, gap(2)}}, .transitionMs = 500,
                              .scene = "page1"}},
      {"bvbnvcopy_144", ExitClip{.trigger = gap(2), .last = 55}},

      // The rooms follow their close-ups: what is opened, wound, lit or set in place there shows here too.
      {"casket_look", changesWith(puzzlesolved(1))},
      {"lantern_look", changesWith(pieceHit(4))},
      {"tiles_look", changesWith(pieceHit(6), a(20))},
      {"drawer_look", changesWith(puzzlesolved(8))},
      {"door_lock_look", changesWith(pieceHit(9))},
      {"clock_look", changesWith(pieceHit(1))},
      {"globe_look", changesWith(puzzlesolved(3))},
      {"books_look", changesWith(puzzlesolved(6), pieceTaken(7))},
      {"safe_look", changesWith(puzzlesolved(9))},
      {"music_box_look", changesWith(puzzlesolved(7))},
      // The open owl and cupboard each hold two things, taken one at a time.
      {"owl_look", ItemLookClip{.looks = {{.when = pieceTaken(2), .unless = pieceTaken(3), .frame = 3},
                                          {.when = pieceTaken(3), .unless = pieceTaken(2), .frame = 4},
                                          {.when = puzzlesolved(2)}},
                                .refreshFrame = 5}},
      {"cupboard_look", ItemLookClip{.looks = {{.when = pieceTaken(5), .unless = pieceTaken(6), .frame = 3},
                                               {.when = pieceTaken(6), .unless = pieceTaken(5), .frame = 4},
                                               {.when = puzzlesolved(4)}},
                                     .refreshFrame = 5}},
      // The sky board over the mantel shows each piece that has been set into it, with its thread.
      {"sun_look", changesWith(pieceHit(3))},
      {"crescent_look", changesWith(pieceHit(7))},
      {"planet_look", changesWith(pieceHit(8))},
      {"star_look", changesWith(pieceHit(5))},
    },
  };
}
// clang-format on

}  // namespace vurna
