/*
 * Carries out an item's drop, but only while the target stands on the frame `on`; otherwise no
 * flag, sound or clip is touched.
 */
#include "framework/use_rule.h"

#include "framework/level_root.h"

namespace vurna {
namespace {

// Follows a dotted path one child at a time: "a1.b" finds a1, then b inside it.
Clip& descend(Clip& clip, std::string_view path) {
  const auto dot = path.find('.');
  if (dot == std::string_view::npos) return clip[path];
  return descend(clip[path.substr(0, dot)], path.substr(dot + 1));
}

}  // namespace

void UseRule::drop(Clip& /*item*/, Clip& onto, LevelRoot& level) const {
  if (onto.frameNumber() != on) return;
  level.sound.playsound("fix");
  level.main.set(pieceHit(piece));
  if (!shows.empty()) descend(onto, shows).pose.alpha = 1;
  then.apply(onto);
  level.bar.removethat(piece);

  // Tested after `pieceHit` is set above, so the piece just placed counts towards its own set.
  if (check1 && level.main.all(check1->parts)) {
    level.callLater(check1->delayMs, [&level, &onto, complete = check1->sets] {
      level.main.set(complete);
      onto.stopAt(2);
    });
  }
}

void UseRule::expect(const ArtProbe& art) const {
  if (!shows.empty()) art.on(on).child(shows).startsTransparent();
  art.hasFrames(then.frame);
}

}  // namespace vurna
