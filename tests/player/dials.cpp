#include "tests/player/dials.h"

#include <array>
#include <functional>

namespace vurna {
namespace {

constexpr int kTurnsRound = 12;
constexpr std::array<std::array<const char*, 2>, kDialPairs> kPairs{{{"s1.b3", "s2.a4"},
                                                                     {"s1.b7", "s2.a1"},
                                                                     {"s1.b5", "s2.a6"},
                                                                     {"s1.b2", "s2.a2"},
                                                                     {"s1.b4", "s2.a7"}}};

const std::array<const char*, 2>& partsOf(int pair) {
  return kPairs.at(static_cast<std::size_t>(pair - 1));
}

bool underMarker(Player& player, int pair) {
  for (const char* part : partsOf(pair)) {
    if (!player.see(part).overlaps(player.see("h1"))) return false;
  }
  return true;
}

void turnToMarker(Player& player, const std::string& part, const std::function<void()>& turned) {
  const std::string dial = part.substr(0, part.find('.'));
  for (int turns = 0; !player.has(puzzlesolved(9)); ++turns) {
    if (player.see(part).overlaps(player.see("h1"))) return;
    if (turns == kTurnsRound) throw Stuck(part + " never comes under the marker");
    player.tap(dial);
    turned();
  }
}

void lineUp(Player& player, int pair, const std::function<void()>& turned) {
  for (const char* part : partsOf(pair)) turnToMarker(player, part, turned);
}

}  // namespace

void lineUpPair(Player& player, int pair) {
  lineUp(player, pair, [] {});
}

void solveDials(Player& player) {
  // The engine shows no count, so the player keeps it, by the engine's rule, from what lies under
  // the marker after each turn: dials left at odd angles may pass the first pair on the way.
  int counted = 0;
  const auto turned = [&] {
    if (player.has(puzzlesolved(9))) return;
    if (underMarker(player, 1)) {
      counted = 1;
    } else if (counted < kDialPairs && underMarker(player, counted + 1)) {
      ++counted;
    }
  };
  for (int tries = 0; tries < 4 * kDialPairs && !player.has(puzzlesolved(9)); ++tries) {
    lineUp(player, counted + 1, turned);
  }
}

}  // namespace vurna
