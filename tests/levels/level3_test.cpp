#include "every_level.h"

namespace vurna {
namespace {

TEST(Art, Level3) { expectArtMatchesCode(3); }
TEST(Playthrough, Level3) { expectRouteWins(3); }
TEST(RandomPlay, Level3) { expectRandomPlaySurvived(3); }

}  // namespace
}  // namespace vurna
