#include "tests/player/dials.h"

#include <array>

namespace vurna {
namespace {

constexpr int kTurnsRound = 12;
constexpr std::array<std::array<const char*, 2>, kDialPairs> kPairs{{{"s1.b3", "s2.a4"},
                                                                     {"s1.b7", "s2.a1"},
                                                                     {"s1.b5", "s2.a6"},
                                                                     {"s1.b2", "s2.a2"},
                                                                     {"s1.b4", "s2.a7"}}};

void turnToMarker(Player& player, const std::string& part) {
  const std::string dial = part.substr(0, part.find('.'));
  for (int turns = 0; !player.has(puzzlesolved(9)); ++turns) {
    if (player.see(part).overlaps(player.see("h1"))) return;
    if (turns == kTurnsRound) throw Stuck(part + " never comes under the marker");
    player.tap(dial);
  }
}

}  // namespace

void lineUpPair(Player& player, int pair) {
  for (const char* part : kPairs.at(static_cast<std::size_t>(pair - 1))) turnToMarker(player, part);
}

void solveDials(Player& player) {
  // Dials that someone left at odd angles may pass the first pair on the way, and start again.
  for (int tries = 0; tries < 2 * kDialPairs && !player.has(puzzlesolved(9)); ++tries) {
    lineUpPair(player, player.see("tally").frameNumber());
  }
}

}  // namespace vurna
