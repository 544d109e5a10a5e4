// Level 3: the wine cellar and the cistern. Views 1 to 8 are a strand of their own, which ends by
// waking the fountain; the way out needs only views 9 to 21.
#include "framework/kinds.h"
#include "levels/levels.h"

namespace vurna {
namespace {

// A hiding place as its room shows it: frame 2 once it is open, frame 4 once its item is taken.
ItemLookClip openThenEmpty(Flag open, int piece) {
  return {.looks = {{.when = pieceTaken(piece), .frame = 4}, {.when = open}}};
}

}  // namespace

// clang-format off
LevelDesign level3() {
  return {
    .walkthrough = "/walkthrough/Vurna-Dravelon-3.html",

    .scenes = {
      {.label = "page1",
       .hotspots = {{.hotspot = 1, .until = {puzzlesolved(1)}},
                    {.hotspot = 2, .until = {pieceTaken(2)}},
                    {.hotspot = 4, .until = {pieceTaken(3)}},
                    {.hotspot = 7, .until = {pieceTaken(5)}},
                    {.hotspot = 10, .until = {pieceTaken(7)}},
                    {.hotspot = 11, .until = {pieceTaken(8)}},
                    {.hotspot = 14, .until = {pieceTaken(11)}},
                    {.hotspot = 15, .until = {pieceTaken(12)}},
                    {.hotspot = 18, .until = {pieceTaken(15)}}}},
      {.label = "page2",
       .hotspots = {{.hotspot = 3, .until = {puzzlesolved(2)}},
                    {.hotspot = 5, .until = {puzzlesolved(3)}},
                    {.hotspot = 6, .until = {pieceTaken(4)}},
                    {.hotspot = 8, .until = {puzzlesolved(4)}},
                    {.hotspot = 9, .until = {pieceTaken(6)}},
                    {.hotspot = 12, .until = {pieceTaken(9)}},
                    {.hotspot = 13, .until = {pieceTaken(10)}},
                    {.hotspot = 16, .until = {pieceTaken(13)}},
                    {.hotspot = 17, .until = {pieceTaken(14)}},
                    {.hotspot = 19, .until = {pieceHit(15)}}},
       .pickSpots = {1}},
    },

    .items = {
      {.piece = 1, .picture = "pp"},    // the spigot, on the quay
      {.piece = 2, .picture = "pp"},    // the pump handle, in the casket
      {.piece = 3, .picture = "pp1"},   // the cork, in the ice box
      {.piece = 4, .picture = "pp1"},   // a pearl, in the bronze frog
      {.piece = 5, .picture = "pp2"},   // a pearl, in the oyster
      {.piece = 6, .picture = "pp2"},   // a bottle of wine, in the bucket
      {.piece = 7, .picture = "pp3"},   // a bottle of wine, in the crate
      {.piece = 8, .picture = "pp4"},   // the magnet, in the wine rack
      {.piece = 9, .picture = "pp3"},   // the corkscrew, under the crane
      // The message in a bottle.
      {.piece = 10, .picture = "ppp", .num = 21, .refreshUntil = puzzlesolved(5)},
      {.piece = 11, .picture = "pp7"},  // a valve wheel, in the cheese safe
      {.piece = 12, .picture = "pp5"},  // a valve wheel, in the dumb waiter
      {.piece = 13, .picture = "pp6"},  // a valve wheel, in the diving helmet
      {.piece = 14, .picture = "pp5"},  // the press's bar, under the valves
      {.piece = 15, .picture = "pp6"},  // the lyre key, in the ice
    },

    .stacks = {
      {.stack = 1, .members = {4, 5}, .view = 8, .board = "fo1"},
      {.stack = 2, .members = {6, 7}, .view = 11, .board = "bo4"},
      {.stack = 3, .members = {11, 12, 13}, .view = 17, .board = "bo6"},
    },

    .drops = {
      UseRule{.piece = 1, .view = 1, .target = "bo1", .shows = "a1", .then = playFrom(2)},
      UseRule{.piece = 2, .view = 3, .target = "bo2", .then = stopAt(2)},
      UseRule{.piece = 3, .view = 5, .target = "bo3", .shows = "a1", .then = playFrom(2)},
      UseRule{.piece = 8, .view = 12, .target = "bo5", .then = playFrom(2)},
      UseRule{.piece = 9, .view = 21, .target = "bo8", .then = playFrom(2)},
      UseRule{.piece = 14, .view = 18, .target = "bo7", .shows = "a1", .then = playFrom(2)},
      UseRule{.piece = 15, .view = 19, .target = "door", .then = playFrom(2)},
    },

    .clips = {
      // The great tun. Tapped, it fills three measuring glasses.
      {"bm_4", TargetView{.hit = pieceHit(1), .showsItem = true, .end = 21}},
      // The grape casket. Each wheel wants the level in the glass of its shape, view 1.
      {"bcv_9", WheelLock{.symbols = 10, .state = arr(1), .target = {5, 6, 8},
                          .needs = {pieceHit(1)}, .sets = puzzlesolved(1), .offers = {2}}},
      // The pump. Four strokes empty the tank and lay its pipes bare.
      {"bm_13", StepChain{.gate = pieceHit(2),
                          .steps = {{1, gap(1)}, {2, gap(2)}, {3, gap(3)}, {4, gap(4)}},
                          .hidesBlocker = true}},
      // The ice box. The pipes of view 3 lead from one to four drops to its signs.
      {"b_14", WheelLock{.symbols = 4, .state = arr(2), .target = {3, 1, 2, 4},
                         .needs = {gap(4)}, .sets = puzzlesolved(2), .offers = {3}}},
      // The leaking trough. Corked, it fills and lifts five floats.
      {"bmcv_18", TargetView{.hit = pieceHit(3), .showsItem = true, .end = 13}},
      // The bronze frog. The floats of view 5 join up like dominoes, starting from the frog.
      {"bmcv_20", WheelLock{.symbols = 5, .state = arr(3), .target = {3, 4, 2, 1, 5},
                            .needs = {pieceHit(3)}, .sets = puzzlesolved(3), .offers = {4}}},
      // The oyster.
      {"bmnmbvn_24", TriggerClip{.form = Form::Animated, .sets = gap(5), .end = 11, .offers = {5}}},
      // The fountain's two cups. Their pearls light the water.
      {"bm_26", SlotBoard{.parts = {pieceHit(4), pieceHit(5)}, .complete = a(11)}},
      // The fountain. The lit water mirrors its wheels as they ought to stand.
      {"bmcmv_27", WheelLock{.symbols = 10, .state = arr(4), .target = {10, 6, 8, 4},
                             .needs = {a(11)}, .sets = puzzlesolved(4)}},

      // The bucket on its pulley.
      {"n_29", TriggerClip{.form = Form::Animated, .sets = gap(7), .end = 9, .offers = {6}}},
      // The crate of straw.
      {"bmbnm_33", TriggerClip{.form = Form::Animated, .sets = gap(6), .end = 10, .offers = {7}}},
      // The wine rack. The weight of two bottles opens its hatch.
      {"bcv_35", SlotBoard{.parts = {pieceHit(6), pieceHit(7)}, .complete = a(12), .offers = {8}}},
      // The crane, which fishes with the magnet.
      {"vbx_37", TargetView{.hit = pieceHit(8), .end = 60, .offers = {9}}},
      // The culvert's grating.
      {"b_40", TriggerClip{.form = Form::Animated, .sets = gap(8), .end = 13, .offers = {10}}},
      // The message, drawn from its bottle.
      {"bxcmbv_41", TargetView{.hit = pieceHit(9), .end = 25}},
      // The bottle's icon, which becomes the message.
      {"object10", changesWith(pieceHit(9))},
      // The cheese safe. The message's two sums give the worth of a cheese and of a mouse.
      {"bmcv_44", WheelLock{.symbols = 10, .state = arr(5), .target = {7, 5}, .needs = {pieceHit(9)},
                            .sets = puzzlesolved(5), .eats = 10, .offers = {11}}},
      // The dumb waiter.
      {"b_47", TriggerClip{.form = Form::Animated, .sets = gap(9), .end = 14, .offers = {12}}},
      // The diving helmet.
      {"Timeline_50", TriggerClip{.form = Form::Animated, .sets = gap(10), .end = 18, .offers = {13}}},
      // The three valves, which drain the glass case below them.
      {"Timeline_52", SlotBoard{.parts = {pieceHit(11), pieceHit(12), pieceHit(13)},
                                .complete = a(13), .offers = {14}}},
      // The wine press, which cracks the ice round the key.
      {"bmcx_54", TargetView{.hit = pieceHit(14), .showsItem = true, .end = 16, .offers = {15}}},
      // The door to the music room's stair.
      {"bvbnvcopy_57", ExitClip{.trigger = pieceHit(15), .opened = 21, .scene = "page2", .last = 77}},

      // What the rooms show of each close-up.
      {"tun_look", changesWith(pieceHit(1))},
      {"casket_look", openThenEmpty(puzzlesolved(1), 2)},
      {"pump_look", changesWith(pieceHit(2), gap(1), gap(2), gap(3), gap(4))},
      {"icebox_look", openThenEmpty(puzzlesolved(2), 3)},
      {"trough_look", changesWith(pieceHit(3))},
      {"frog_look", openThenEmpty(puzzlesolved(3), 4)},
      {"oyster_look", openThenEmpty(gap(5), 5)},
      {"fountain_look", changesWith(puzzlesolved(4))},
      {"bucket_look", changesWith(gap(7))},
      {"crate_look", openThenEmpty(gap(6), 7)},
      {"rack_look", ItemLookClip{.looks = {{.when = pieceTaken(8), .frame = 4}, {.when = a(12)},
                                           {.when = pieceHit(6), .frame = 5}}}},
      {"crane_look", changesWith(pieceHit(8))},
      {"culvert_look", changesWith(gap(8))},
      {"safe_look", openThenEmpty(puzzlesolved(5), 11)},
      {"waiter_look", openThenEmpty(gap(9), 12)},
      {"helmet_look", openThenEmpty(gap(10), 13)},
      {"valves_look", changesWith(pieceHit(11), pieceHit(12), a(13))},
      // The same valves beside the door, where they also lose the bar once it is taken.
      {"valves_side_look", ItemLookClip{.looks = {{.when = pieceTaken(14), .frame = 5},
                                                  {.when = a(13), .frame = 4},
                                                  {.when = pieceHit(12), .frame = 3},
                                                  {.when = pieceHit(11)}},
                                        .refreshFrame = 6}},
      {"press_look", openThenEmpty(pieceHit(14), 15)},
    },
  };
}
// clang-format on

}  // namespace vurna
