// A timeline as the art inside it sees it: its length, its labels and sets of its frames.
#pragma once

#include <set>

#include "platform/movie.h"
#include "tools/compiler/element.h"

namespace vurna::art {

using FrameSet = std::set<int>;

struct Timeline {
  int frameCount = 1;
  std::map<std::string, int> labels;
  // Stands in for the timeline around a fragment: every frame and label is its one frame.
  bool unknown = false;

  // From c:frames and c:labels.
  static Timeline of(const Element& clip);

  FrameSet allFrames() const;
  // The frame that a number or a label in the element's marks stands for.
  int frame(const Element& element, const std::string& word) const;
  // From c:on.
  FrameSet framesOf(const Element& element) const;
};

FrameSet intersection(const FrameSet& a, const FrameSet& b);
std::vector<FrameRange> rangesOf(const FrameSet& frames);

}  // namespace vurna::art
