/*
 * Translates frame numbers, labels and ranges into ordered sets of frames and back into compact
 * ranges. Frames count from 1 to frameCount, and frame() enforces this for words from the art,
 * both when of() defines labels and when framesOf() reads c:on.
 */
#include "tools/compiler/timeline.h"

#include "tools/compiler/values.h"

namespace vurna::art {
namespace {

void addRange(FrameSet& frames, int first, int last) {
  for (int frame = first; frame <= last; ++frame) frames.insert(frames.end(), frame);
}

}  // namespace

Timeline Timeline::of(const Element& clip) {
  Timeline timeline{countOf(clip, "c:frames", 1)};
  for (const std::string& label : split(clip.get("c:labels"))) {
    const auto parts = split(label, ":");
    if (parts.size() != 2) failValue(clip, "c:labels", "like \"open:2 final:18\"");
    // Labels are resolved in order with frame(), so one may refer to an earlier one: "open:2
    // start:open" puts both on frame 2.
    if (!timeline.labels.emplace(parts[0], timeline.frame(clip, parts[1])).second) {
      clip.where.fail("label \"" + parts[0] + "\" is given twice");
    }
  }
  return timeline;
}

FrameSet Timeline::allFrames() const {
  FrameSet frames;
  addRange(frames, 1, frameCount);
  return frames;
}

int Timeline::frame(const Element& element, const std::string& word) const {
  if (unknown) return 1;
  // Labels come before numbers, so a label that looks like a number wins.
  if (const auto label = labels.find(word); label != labels.end()) return label->second;
  const auto number = parseInteger(word);
  if (!number) element.where.fail("the timeline has no label \"" + word + "\"");
  if (*number < 1 || *number > frameCount) {
    element.where.fail("frame " + word + " is outside the timeline's 1 to " +
                       std::to_string(frameCount));
  }
  return *number;
}

FrameSet Timeline::framesOf(const Element& element) const {
  FrameSet frames;
  for (const std::string& range : split(element.get("c:on"), kBlanksAndCommas)) {
    // A range that is itself a label is taken whole, so a label such as "fade-in" may contain a
    // dash. Otherwise "3-7" is frames 3 to 7, and "5-" runs from 5 to the end.
    const auto dash = labels.contains(range) ? range.npos : range.find('-');
    const int first = frame(element, range.substr(0, dash));
    int last = first;
    if (dash != range.npos) {
      last = range.ends_with('-') ? frameCount : frame(element, range.substr(dash + 1));
    }
    if (last < first) element.where.fail("the frames " + range + " run backwards");
    addRange(frames, first, last);
  }
  return frames;
}

FrameSet intersection(const FrameSet& a, const FrameSet& b) {
  FrameSet both;
  std::ranges::set_intersection(a, b, std::inserter(both, both.end()));
  return both;
}

// Relies on the set's ascending order: 1, 2, 3, 7 become 1-3 and 7-7. An empty set gives no
// ranges.
std::vector<FrameRange> rangesOf(const FrameSet& frames) {
  std::vector<FrameRange> ranges;
  for (int frame : frames) {
    if (!ranges.empty() && ranges.back().last == frame - 1) {
      ranges.back().last = frame;
    } else {
      ranges.push_back({frame, frame});
    }
  }
  return ranges;
}

}  // namespace vurna::art
