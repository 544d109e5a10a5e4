#include "tests/player/sequence.h"

#include <algorithm>
#include <utility>

namespace vurna {
namespace {

// Stops early if the puzzle opens, since its buttons may then be gone.
void tapAll(Player& player, const std::vector<int>& buttons, Flag opens) {
  for (const int button : buttons)
    if (!player.has(opens)) player.tap(numbered("puz.a", button));
}

}  // namespace

Step tapInOrder(int view, std::vector<int> order, Flag opens) {
  return {numbered("press the sequence in view ", view), view, opens,
          [order = std::move(order), opens](Player& player) {
            tapAll(player, order, opens);
            // Someone may have left it half done. One press too many of a button starts it anew.
            const auto tooMany = static_cast<std::size_t>(std::ranges::count(order, order.back()));
            tapAll(player, std::vector(tooMany + 1, order.back()), opens);
            tapAll(player, order, opens);
          }};
}

}  // namespace vurna
