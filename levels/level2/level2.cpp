// Level 2: the kitchen and the pantry.
#include "framework/kinds.h"
#include "levels/level2/lend_target.h"
#include "levels/levels.h"

namespace vurna {

// clang-format off
LevelDesign level2() {
  const Flags utensils{pieceHit(11), pieceHit(12), pieceHit(13), pieceHit(14)};
  const Check1 rackFull{.parts = utensils, .sets = a(12), .delayMs = 200};
  const ItemLookClip letterStages{.looks = {{.when = gap(6), .unless = gap(15), .frame = 2},
                                            {.when = gap(15), .unless = gap(8), .frame = 3},
                                            {.when = gap(8), .frame = 4}},
                                  .refreshFrame = 5};
  return {
    .walkthrough = "/walkthrough/Vurna-Dravelon-2.html",

    .scenes = {
      {.label = "page1",
       .hotspots = {{.hotspot = 1, .until = {pieceTaken(1)}},
                    {.hotspot = 4, .until = {pieceTaken(3)}},
                    {.hotspot = 5, .until = {puzzlesolved(3)}},
                    {.hotspot = 9, .until = {puzzlesolved(5)}},
                    {.hotspot = 10, .until = {puzzlesolved(5)}},
                    {.hotspot = 11, .until = {pieceTaken(7)}},
                    {.hotspot = 13, .until = {pieceTaken(8)}},
                    {.hotspot = 14, .until = {pieceTaken(9)}},
                    {.hotspot = 15, .until = {pieceTaken(10), pieceTaken(11)}},
                    {.hotspot = 16, .until = {pieceTaken(12)}},
                    {.hotspot = 17, .until = {pieceTaken(15)}},
                    {.hotspot = 19, .until = {pieceHit(16)}}}},
      {.label = "page2",
       .hotspots = {{.hotspot = 2, .after = {gap(2)}, .until = {puzzlesolved(1)}},
                    {.hotspot = 3, .until = {pieceTaken(2)}},
                    {.hotspot = 6, .until = {pieceTaken(5)}},
                    {.hotspot = 7, .until = {pieceTaken(6)}},
                    {.hotspot = 8, .until = {puzzlesolved(5)}},
                    {.hotspot = 12, .until = {puzzlesolved(6)}},
                    {.hotspot = 18, .until = {pieceTaken(16)}}},
       .pickSpots = {4}},
    },

    .items = {
      {.piece = 1, .picture = "pp", .num = 21, .refreshUntil = puzzlesolved(2)},   // recipe book
      {.piece = 2, .picture = "pp"},                                               // crank
      {.piece = 3, .picture = "pp1"},                                              // egg
      {.piece = 4, .picture = "pp1"},                                              // flat iron
      {.piece = 5, .picture = "pp2", .num = 22, .refreshUntil = puzzlesolved(4)},  // waffle iron
      {.piece = 6, .picture = "pp3"},                                              // egg
      {.piece = 7, .picture = "pp2"},                                              // candle
      {.piece = 8, .picture = "pp3"},                                              // egg
      {.piece = 9, .picture = "pp4", .num = 23, .refreshUntil = puzzlesolved(7),   // letter
       .refreshFrame = 5},
      {.piece = 10, .picture = "pp8"},                                             // egg
      {.piece = 11, .picture = "pp9"},                                             // whisk
      {.piece = 12, .picture = "pp5"},                                             // spatula
      {.piece = 13, .picture = "pp4"},                                             // rolling pin
      {.piece = 14, .picture = "pp6"},                                             // ladle
      {.piece = 15, .picture = "pp7"},                                             // knife
      {.piece = 16, .picture = "pp5"},                                             // cellar key
    },

    .stacks = {{.stack = 1, .members = {3, 6, 8, 10}, .view = 16, .board = "box2"}},

    // The broken plates, the spring scale, the clock and the measuring jug.
    .clueViews = {{.view = 2, .sets = a(1)}, {.view = 8, .sets = a(2)},
                  {.view = 9, .sets = a(3)}, {.view = 10, .sets = a(4)}},

    // The back of the menu card.
    .subViews = {{.view = 24, .framenumm = 23}},

    .drops = {
      UseRule{.piece = 2, .view = 4, .target = "box", .then = playFrom(2)},
      UseRule{.piece = 4, .view = 5, .target = "cloth", .then = playFrom(2)},
      LendRule{.piece = 7, .view = 12, .target = "wall"},
      UseRule{.piece = 11, .view = 17, .target = "wall2", .shows = "a1", .check1 = rackFull},
      UseRule{.piece = 12, .view = 17, .target = "wall2", .shows = "a2", .check1 = rackFull},
      UseRule{.piece = 13, .view = 17, .target = "wall2", .shows = "a3", .check1 = rackFull},
      UseRule{.piece = 14, .view = 17, .target = "wall2", .shows = "a4", .check1 = rackFull},
      UseRule{.piece = 15, .view = 18, .target = "fruit", .then = stopAt(2)},
      UseRule{.piece = 16, .view = 19, .target = "door", .then = playFrom(2)},
    },

    .clips = {
      // The pantry's curtain, which hides the broken plates.
      {"b_158", TriggerClip{.form = Form::SceneReturn, .sets = gap(2), .end = 16,
                            .scene = "page2"}},
      // The dresser's cupboard: the plate in view 2 that each of its shards fits.
      {"bcx_4", WheelLock{.symbols = 4, .state = arr(1), .target = {3, 1, 4, 2},
                          .needs = {a(1)}, .sets = puzzlesolved(1), .offers = {1}}},
      // The recipe book, and its icon.
      {"vm_68", TriggerClip{.form = Form::Cover, .sets = gap(4), .hidesBlocker = true}},
      {"object1", changesWith(gap(4))},
      // The tureen: how many of each ingredient the recipe, view 21, shows.
      {"bc_12", WheelLock{.symbols = 5, .state = arr(2), .target = {3, 4, 5, 2},
                          .needs = {gap(4)}, .sets = puzzlesolved(2), .eats = 1, .offers = {2}}},
      // The coffee mill, which lacks its crank.
      {"bmv_16", TargetView{.hit = pieceHit(2), .end = 10, .offers = {3}}},

      // The crumpled tea towel, close up and as it lies in the kitchen.
      {"b_19", TargetView{.hit = pieceHit(4), .end = 19}},
      {"towel_look", changesWith(pieceHit(4))},
      // The milk churn: what faces the wrong way in each row of the ironed towel, view 5.
      {"vbmx_22", WheelLock{.symbols = 3, .state = arr(3), .target = {3, 1, 2},
                            .needs = {pieceHit(4)}, .sets = puzzlesolved(3), .offers = {5}}},
      // The waffle iron, and its icon.
      {"bmv_69", TriggerClip{.form = Form::Cover, .sets = gap(5), .hidesBlocker = true}},
      {"object5", changesWith(gap(5))},
      // The gingerbread house: the digits that the waffle iron, view 22, holds in mirror image.
      {"bvxcmv_27", WheelLock{.symbols = 10, .state = arr(4), .target = {4, 8, 9},
                              .needs = {gap(5)}, .sets = puzzlesolved(4), .eats = 5,
                              .offers = {6}}},

      // The serving hatch: the readings of the scale, the clock and the jug, views 8 to 10.
      {"bcvmb_33", WheelLock{.symbols = 10, .state = arr(5), .target = {5, 6, 7},
                             .sets = puzzlesolved(5), .offers = {7}}},
      // The colander on the pantry wall, lit from within by the candle while it is held there.
      {"vnbmbnm_40", LendTarget{.piece = 7}},
      // The oven: the digits that the colander throws on the wall, view 12.
      {"b_41", WheelLock{.symbols = 10, .state = arr(6), .target = {6, 8, 5, 7},
                         .needs = {pieceHit(7)}, .sets = puzzlesolved(6), .eats = 7,
                         .offers = {8}}},

      // The toaster, with a letter in its slot.
      {"bmc_43", TriggerClip{.form = Form::Switch, .sets = gap(9), .hidesBlocker = true,
                             .offers = {9}}},
      // The letter: ribbon, seal, menu card. Its icon and the bread bin's plaque follow it.
      {"vx_70", StepChain{.steps = {{6, gap(6)}, {7, gap(15)}, {8, gap(8)}}, .hidesBlocker = true,
                          .subView = {{.view = 24, .until = puzzlesolved(7)}}}},
      {"object9", letterStages},
      {"dghf_102", letterStages},
      // The bread bin: where each course of the menu, view 23, stands on the table, view 24.
      {"bmv_50", WheelLock{.symbols = 4, .state = arr(7), .target = {4, 2, 1, 3},
                           .needs = {gap(8)}, .sets = puzzlesolved(7), .eats = 9,
                           .offers = {10, 11}}},

      // The copper hen, who stands up once she has her four eggs.
      {"vmxc_54", SlotBoard{.parts = {pieceHit(3), pieceHit(6), pieceHit(8), pieceHit(10)},
                            .complete = a(11), .offers = {12}}},
      // The flour sack in the pantry, and the stockpot on the range.
      {"bmbnmxc_160", TriggerClip{.form = Form::Animated, .sets = gap(3), .end = 10,
                                  .offers = {13}}},
      {"n_129", TriggerClip{.form = Form::Animated, .sets = gap(1), .end = 12, .offers = {14}}},
      // The utensil rack, which frees the knife.
      {"mv_57", SlotBoard{.parts = utensils, .complete = a(12), .offers = {15}}},
      // The pumpkin, carved in four cuts.
      {"bvmx_63", StepChain{.gate = pieceHit(15),
                            .steps = {{11, gap(11)}, {12, gap(12)}, {13, gap(13)}, {14, gap(14)}},
                            .transitionMs = 200, .offers = {16}}},
      // The cellar door.
      {"bvbnvcopy_65", ExitClip{.trigger = pieceHit(16), .opened = 17, .scene = "page1",
                                .last = 89}},

      // As the rooms show them: what has been opened,
      {"cupboard_look", changesWith(puzzlesolved(1))}, {"tureen_look", changesWith(puzzlesolved(2))},
      {"churn_look", changesWith(puzzlesolved(3))},    {"loft_look", changesWith(puzzlesolved(4))},
      {"hatch_look", changesWith(puzzlesolved(5))},    {"oven_look", changesWith(puzzlesolved(6))},
      {"bin_look", changesWith(puzzlesolved(7))},      {"mill_look", changesWith(pieceHit(2))},
      // the letter on the bread bin's plaque, as its close-up shows it,
      {"plaque_look", letterStages},
      // the eggs in the nest,
      {"egg_look1", changesWith(pieceHit(3))},         {"egg_look2", changesWith(pieceHit(6))},
      {"egg_look3", changesWith(pieceHit(8))},         {"egg_look4", changesWith(pieceHit(10))},
      // and the utensils on the rack.
      {"hook_look1", changesWith(pieceHit(11))},       {"hook_look2", changesWith(pieceHit(12))},
      {"hook_look3", changesWith(pieceHit(13))},       {"hook_look4", changesWith(pieceHit(14))},
      // What the close-ups show done or left out until it is taken: the letter popped up with the
      // toaster's button down, the egg and the whisk in the open bread bin, the hen standing off
      // the spatula, the rack's grille slid off the knife, and the pumpkin's cuts, the knife held
      // to the next one and the key before it.
      {"toaster_look", changesWith(gap(9))},
      {"bin_egg_look", changesWith(pieceTaken(10))},
      {"bin_whisk_look", changesWith(pieceTaken(11))},
      {"hen_look", changesWith(a(11))},              {"grille_look", changesWith(a(12))},
      {"cut_look1", changesWith(gap(11))},           {"cut_look2", changesWith(gap(12))},
      {"cut_look3", changesWith(gap(13))},           {"cut_look4", changesWith(gap(14))},
      {"knife_look", changesWith(pieceHit(15), gap(11), gap(12), gap(13), gap(14))},
    },
  };
}
// clang-format on

}  // namespace vurna
