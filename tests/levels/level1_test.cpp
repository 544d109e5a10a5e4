#include "every_level.h"

namespace vurna {
namespace {

TEST(Art, Level1) { expectArtMatchesCode(1); }
TEST(Playthrough, Level1) { expectRouteWins(1); }
TEST(RandomPlay, Level1) { expectRandomPlaySurvived(1); }

}  // namespace
}  // namespace vurna
