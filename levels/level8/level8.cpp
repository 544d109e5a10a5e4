// Level 8: the glasshouse. The potting house, the lily dome and the nave that ends at the tower.
#include "framework/kinds.h"
#include "levels/level2/lend_target.h"
#include "levels/levels.h"

namespace vurna {

// clang-format off
LevelDesign level8() {
  const Flags watered{pieceHit(6), pieceHit(21), pieceHit(22), pieceHit(23)};
  const Flags probed{pieceHit(12), pieceHit(14), pieceHit(15), pieceHit(16), pieceHit(17)};

  return {
    .walkthrough = "/walkthrough/Vurna-Dravelon-8.html",

    .scenes = {
      {.label = "page1",
       .hotspots = {{.hotspot = 1, .until = {pieceTaken(1)}},
                    {.hotspot = 5, .until = {pieceTaken(5)}},
                    {.hotspot = 8, .until = {pieceTaken(7), puzzlesolved(4)}},
                    {.hotspot = 11, .until = {pieceTaken(10)}},
                    {.hotspot = 14, .until = {puzzlesolved(8)}}},
       .pickSpots = {4}},
      {.label = "page2",
       .hotspots = {{.hotspot = 3, .until = {pieceTaken(3)}},
                    {.hotspot = 6, .until = {pieceTaken(6)}},
                    {.hotspot = 9, .until = {pieceTaken(8)}},
                    {.hotspot = 12, .until = {pieceTaken(11)}},
                    {.hotspot = 15, .until = {pieceTaken(12)}},
                    {.hotspot = 17, .until = {pieceTaken(13)}}}},
      {.label = "page3",
       .hotspots = {{.hotspot = 2, .until = {pieceTaken(2)}},
                    {.hotspot = 4, .until = {puzzlesolved(1)}},
                    {.hotspot = 7, .until = {puzzlesolved(3)}},
                    {.hotspot = 10, .until = {pieceTaken(9)}},
                    {.hotspot = 13, .until = {puzzlesolved(7)}},
                    {.hotspot = 16, .until = {puzzlesolved(9)}},
                    {.hotspot = 18, .until = {pieceHit(13)}}},
       .keepsBackdropOnce = pieceHit(15)},
    },

    .items = {
      // Four enamel petals: under the pot, in the fountain, in the flytrap and on the floor.
      {.piece = 1, .picture = "pp"},
      {.piece = 2, .picture = "pp"},
      {.piece = 3, .picture = "pp"},
      {.piece = 4, .picture = "pp1"},
      {.piece = 5, .picture = "pp2", .num = 20, .refreshUntil = puzzlesolved(2)},   // herbarium
      {.piece = 6, .picture = "pp1"},                                               // watering can
      {.piece = 7, .picture = "pp3", .num = 21, .refreshUntil = puzzlesolved(5)},   // apple
      {.piece = 8, .picture = "pp2"},                                               // knife
      {.piece = 9, .picture = "pp1"},                                               // mallet
      {.piece = 10, .picture = "pp4"},                                              // dragonfly
      {.piece = 11, .picture = "pp3", .num = 22, .refreshUntil = puzzlesolved(6)},  // snail watch
      {.piece = 12, .picture = "pp4"},                                              // soil gauge
      {.piece = 13, .picture = "pp5"},                                              // shears
    },

    .stacks = {{.stack = 1, .members = {1, 2, 3, 4}, .view = 4, .board = "star", .delayMs = 600}},

    .drops = {
      LendPartsRule{.piece = 6, .view = 7, .target = "bo1", .parts = watered},
      UseRule{.piece = 8, .view = 21, .target = "apple", .then = playFrom(2)},
      UseRule{.piece = 9, .view = 11, .target = "glass", .then = playFrom(2)},
      UseRule{.piece = 10, .view = 12, .target = "co1", .then = playFrom(2)},
      ProbeRule{.piece = 12, .view = 16, .target = "round1", .holes = probed},
      UseRule{.piece = 13, .view = 18, .target = "door", .then = playFrom(2)},
    },

    .clips = {
      // The upturned pot, the wall fountain and the flytrap each hide a petal.
      {"bmc_4", TriggerClip{.form = Form::Switch, .sets = gap(1), .offers = {1}}},
      {"vbnvbn_9", TriggerClip{.form = Form::Animated, .sets = gap(2), .end = 17, .offers = {2}}},
      {"bbnm_12", TriggerClip{.form = Form::Animated, .sets = gap(3), .end = 14, .offers = {3}}},
      // The frog in view 12, who hops to another pad and stays there.
      {"bmc_75", TriggerClip{.form = Form::Animated, .sets = gap(4), .end = 14}},
      // The poppy on the tower wall. Made whole, it lets out three bees.
      {"bmcv_16", SlotBoard{.parts = {pieceHit(1), pieceHit(2), pieceHit(3), pieceHit(4)},
                            .complete = a(11)}},
      // The beehive: the way that each bee flew.
      {"vcxv_17", WheelLock{.symbols = 8, .state = arr(1), .target = {8, 4, 6},
                            .needs = {a(11)}, .sets = puzzlesolved(1), .offers = {5}}},
      // The herbarium's clasp, and its icon, shut or open.
      {"zfxsh_79", TriggerClip{.form = Form::Cover, .sets = gap(11), .hidesBlocker = true}},
      {"object5", changesWith(gap(11))},
      // The tool locker: the flower at the end of each pot's stem in the herbarium.
      {"b_22", WheelLock{.symbols = 3, .state = arr(2), .target = {3, 1, 2},
                         .needs = {gap(11)}, .sets = puzzlesolved(2), .eats = 5, .offers = {6}}},
      // The four dry pots, close up and on the scene. The last to be watered brings all into flower.
      {"fhjghk_26", SlotBoard{.parts = watered, .played = true, .complete = a(12)}},
      {"gtyikjghyolp_168", SlotBoard{.parts = watered, .played = true}},
      // The can pours on each pot in turn.
      {"bncvmb_27", LendPart{.piece = 6, .callFrame = 7}},
      {"bncvmbcopy_29", LendPart{.piece = 6, .callFrame = 8}},
      {"bncvmbcopy2_31", LendPart{.piece = 6, .callFrame = 10}},
      {"bncvmbcopy3_33", LendPart{.piece = 6, .callFrame = 10, .completes = a(12)}},
      // The seed cupboard: the number of flowers on the plant of each leaf.
      {"bmcv_39", WheelLock{.symbols = 5, .state = arr(3), .target = {4, 2, 3, 5},
                            .needs = watered, .sets = puzzlesolved(3), .offers = {7}}},
      // The fruit store: the digit that each fruit forms among the others, on the cupboard's trees.
      {"bnvnbvn_44", WheelLock{.symbols = 10, .state = arr(4), .target = {8, 8, 5},
                               .needs = {puzzlesolved(3)}, .sets = puzzlesolved(4), .offers = {8}}},
      // The apple, which the knife halves, and its icon.
      {"b_42", TargetView{.hit = pieceHit(8), .end = 18}},
      {"object7", changesWith(pieceHit(8))},
      // The cider press: the four stretches of the worm's tunnel, and the number of pips.
      {"bmmcvb_47", WheelLock{.mixed = {4, 4, 4, 4, 10}, .state = arr(5), .target = {2, 4, 3, 1, 6},
                              .needs = {pieceHit(8)}, .sets = puzzlesolved(5), .eats = 7,
                              .offers = {9}}},
      // The cracked bell jar, and the water lily that opens for the dragonfly.
      {"bcvm_51", TargetView{.hit = pieceHit(9), .end = 17, .offers = {10}}},
      {"bmcv_54", TargetView{.hit = pieceHit(10), .end = 17, .offers = {11}}},
      // The snail watch's lid, and its icon, shut or open.
      {"bmv_84", TriggerClip{.form = Form::Cover, .sets = gap(12)}},
      {"object11", changesWith(gap(12))},
      // The sundial: where the snail on each of the watch's rings stands.
      {"bmvc_57", WheelLock{.symbols = 10, .state = arr(6), .target = {5, 7, 9, 5},
                            .needs = {gap(12)}, .sets = puzzlesolved(6), .eats = 11}},
      // The boiler: the tile that each column in the sundial's pedestal lacks.
      {"vnvbn_60", WheelLock{.symbols = 4, .state = arr(7), .target = {4, 2, 2, 4},
                             .needs = {puzzlesolved(6)}, .sets = puzzlesolved(7)}},
      // The birdcage: the pairs on the boiler's steamed pane, joined into one chain.
      {"bmcv_63", WheelLock{.symbols = 5, .state = arr(8), .target = {5, 1, 4, 2, 3},
                            .needs = {puzzlesolved(7)}, .sets = puzzlesolved(8), .offers = {12}}},
      // The holes in the toadstool log. Each shows what the gauge reads there while it holds it.
      {"vbnvbncx_74", LendTarget{.piece = 12}},
      {"bnvbn_69", LendTarget{.piece = 12}},
      {"Symbol1_71", LendTarget{.piece = 12}},
      {"Symbol2_72", LendTarget{.piece = 12}},
      {"Symbol3_73", LendTarget{.piece = 12}},
      // The tool chest: what the gauge reads at the holes with one to five toadstools.
      {"bv_76", WheelLock{.symbols = 10, .state = arr(9), .target = {5, 8, 4, 6, 9},
                          .needs = probed, .sets = puzzlesolved(9), .eats = 12, .offers = {13}}},
      // On the scenes: what has already changed in a view that can still be entered, such as a
      // petal set in the poppy, or an opened lock with its reward still in it.
      {"poppy_look", changesWith(a(11))},
      {"petal1_look", changesWith(pieceHit(1))},
      {"petal2_look", changesWith(pieceHit(2))},
      {"petal3_look", changesWith(pieceHit(3))},
      {"petal4_look", changesWith(pieceHit(4))},
      {"jar_look", changesWith(pieceHit(9))},
      {"lily_look", changesWith(pieceHit(10))},
      {"hive_look", changesWith(puzzlesolved(1))},
      {"locker_look", changesWith(puzzlesolved(2))},
      {"fruitstore_look", changesWith(puzzlesolved(4))},
      {"press_look", changesWith(puzzlesolved(5))},
      {"cage_look", changesWith(puzzlesolved(8))},
      {"chest_look", changesWith(puzzlesolved(9))},
      {"cupboard_look", ItemLookClip{.looks = {{.when = pieceTaken(7)},
                                               {.when = puzzlesolved(3), .frame = 4}}}},
      {"sundial_look", changesWith(puzzlesolved(6))},
      {"boiler_look", changesWith(puzzlesolved(7))},
      // The tower door, bound shut by a vine.
      {"bvbnvcopy_80", ExitClip{.trigger = pieceHit(13), .opened = 40, .blocksOpening = true,
                                .scene = "page3", .last = 106}},
    },
  };
}
// clang-format on

}  // namespace vurna
