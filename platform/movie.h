// A movie as data: the symbols that clips are made from, with their pictures, sounds and font.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace vurna {

inline constexpr Rect kStageArea{0, 0, 800, 480};
inline constexpr int kFrameRate = 30;

using Bytes = std::vector<std::uint8_t>;

// Straight (not premultiplied) RGBA, kept encoded until it is about to show.
struct Picture {
  static constexpr int kStripHeight = 128;

  int width = 0;
  int height = 0;
  bool opaque = false;
  // WebP files of kStripHeight rows each, top first, so that one picture decodes on many cores.
  std::vector<Bytes> strips;
};

struct TextStyle {
  enum class Anchor { Start, Middle, End };

  double size = 16;
  std::uint32_t colour = 0xFFFFFF;
  // Which point of the baseline lies on the clip's origin.
  Anchor anchor = Anchor::Start;

  bool operator==(const TextStyle&) const = default;
};

struct FrameRange {
  int first = 1;
  int last = 1;
};

// One child on a symbol's timeline. It is one and the same clip while the timeline moves among
// these frames, and is made anew when the timeline comes back to them.
struct Placement {
  std::string name;
  // Index into Movie::symbols; always lower than the index of the symbol that places it.
  std::size_t symbol = 0;
  std::vector<FrameRange> frames;
  // One pose for a child that stands still, else one for every frame of the timeline.
  std::vector<Pose> poses{Pose{}};
  bool visible = true;

  bool standsOn(int frame) const {
    return std::ranges::any_of(
        frames, [=](FrameRange on) { return on.first <= frame && frame <= on.last; });
  }
};

enum class Playback {
  Hold,    // waits on frame 1 until code moves it
  Loop,    // plays from the start, round and round
  Once,    // plays from the start and stays on its last frame
  Follow,  // has no time of its own: always shows its parent's frame
};

struct Symbol {
  // The name by which code gives behaviour to this symbol's clips. Several symbols may share one.
  std::string className;
  int frameCount = 1;
  Playback playback = Playback::Hold;
  std::map<std::string, int> labels;
  // Bottom first.
  std::vector<Placement> children;

  // A leaf shows a picture stretched over `pictureArea`, or is a text field.
  std::shared_ptr<const Picture> picture;
  Rect pictureArea;
  std::optional<TextStyle> textStyle;

  // Stands in for the children's bounds, both for the pointer and for overlap tests.
  std::optional<Rect> hitArea;
  // Children are cut off outside it.
  std::optional<Rect> mask;
  // Takes the pointer even with no handler, so that nothing beneath reacts.
  bool solid = false;
  // Is added to what lies beneath, as light is.
  bool additive = false;
};

struct Movie {
  // The last one is the root.
  std::vector<Symbol> symbols;
  // The symbols that code may make clips of, by class name.
  std::map<std::string, std::size_t> library;
  // Ogg Vorbis files by sound id.
  std::map<std::string, std::shared_ptr<const Bytes>> sounds;
  // The OpenType font of every text field.
  std::shared_ptr<const Bytes> font;

  const Symbol& root() const { return symbols.back(); }
};

}  // namespace vurna
