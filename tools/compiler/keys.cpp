/*
 * Parses c:keys into a list of keys and samples it once per frame. Each key holds a complete pose,
 * that of the key before with its own settings on top, so a frame needs only the two keys around
 * it. The poses between are eased, then taken from the element's units to the movie's and combined
 * with the pose as drawn.
 */
#include "tools/compiler/keys.h"

#include <cmath>

#include "tools/compiler/values.h"

namespace vurna::art {
namespace {

using Ease = double (*)(double);

double smooth(double t) { return t * t * (3 - 2 * t); }

// Runs from 0 to 1, but passes 1 by about a tenth on the way before it settles.
double back(double t) {
  constexpr double kOvershoot = 1.70158;
  return 1 + (kOvershoot + 1) * std::pow(t - 1, 3) + kOvershoot * std::pow(t - 1, 2);
}

// A fall and three rebounds, each a quarter as high as the one before.
double bounce(double t) {
  const double time = t * 2.75;
  // Each arc is as deep as the square of half its width, so neighbours meet at exactly 1: the
  // second spans 1 to 2, and 0.5 squared is its 1/4.
  const auto arc = [=](double top, double height) { return 1 - height + std::pow(time - top, 2); };
  if (time < 1) return arc(0, 1);
  if (time < 2) return arc(1.5, 1.0 / 4);
  if (time < 2.5) return arc(2.25, 1.0 / 16);
  return arc(2.625, 1.0 / 64);
}

constexpr std::pair<std::string_view, Ease> kEases[] = {
    {"smooth", smooth},
    {"in", [](double t) { return t * t; }},
    {"out", [](double t) { return t * (2 - t); }},
    {"linear", [](double t) { return t; }},
    {"back", back},
    {"bounce", bounce},
    {"hold", [](double) { return 0.0; }},
};

constexpr std::pair<std::string_view, double Pose::*> kValues[] = {
    {"x", &Pose::x},      {"y", &Pose::y},       {"r", &Pose::rotation}, {"s", &Pose::scaleX},
    {"s", &Pose::scaleY}, {"sx", &Pose::scaleX}, {"sy", &Pose::scaleY},  {"kx", &Pose::skewX},
    {"ky", &Pose::skewY}, {"a", &Pose::alpha},
};

struct Key {
  int frame = 1;
  Pose pose;
  // Shapes the stretch that ends at this key. Unlike the pose it is not carried over: a key that
  // names no ease gets smooth.
  Ease ease = smooth;
};

// Says whether the setting was understood.
bool applySetting(Key& key, const std::string& setting) {
  const auto parts = split(setting, "=");
  if (parts.size() != 2) return false;
  bool known = false;
  for (const auto& [name, ease] : kEases) {
    if (parts[0] != "ease" || parts[1] != name) continue;
    key.ease = ease;
    known = true;
  }
  const auto number = parseNumber(parts[1]);
  // Runs on after a match, because "s" stands in the table twice and must set both scales.
  for (const auto& [name, member] : kValues) {
    if (parts[0] != name || !number) continue;
    key.pose.*member = *number;
    known = true;
  }
  return known;
}

std::vector<Key> readKeys(const Element& clip, const Timeline& timeline) {
  std::vector<Key> keys;
  for (const std::string& text : split(clip.get("c:keys"), ";")) {
    if (split(text).empty()) continue;
    const auto colon = text.find(':');
    const auto frame = split(text.substr(0, colon));
    if (colon == text.npos || frame.size() != 1) failValue(clip, "c:keys", "like \"1: ; 9: x=40\"");

    Key key{timeline.frame(clip, frame[0]), keys.empty() ? Pose{} : keys.back().pose};
    // Frames must rise strictly, since poseOn searches by order and divides by the gap between two
    // keys. The check is waived where the timeline is unknown.
    if (!keys.empty() && key.frame <= keys.back().frame && !timeline.unknown) {
      clip.where.fail("keyframe " + frame[0] + " is out of order");
    }
    for (const std::string& setting : split(text.substr(colon + 1))) {
      if (!applySetting(key, setting)) clip.where.fail("bad keyframe value \"" + setting + "\"");
    }
    keys.push_back(key);
  }
  return keys;
}

Pose poseOn(int frame, const std::vector<Key>& keys) {
  const auto next = std::ranges::lower_bound(keys, frame, {}, &Key::frame);
  if (next == keys.end()) return keys.back().pose;
  if (next == keys.begin() || next->frame == frame) return next->pose;
  const Key& previous = *std::prev(next);
  // For "1: ; 9: x=40", frame 3 gives 2/8 = 0.25, which smooth turns into 0.15625, so x is 6.25.
  const double t = next->ease(double(frame - previous.frame) / (next->frame - previous.frame));
  Pose pose;
  for (const auto& [name, member] : kValues) {
    pose.*member = std::lerp(previous.pose.*member, next->pose.*member, t);
  }
  return pose;
}

Pose inMovieUnits(Pose pose, const Pose& rest, const Matrix& around) {
  // Only the linear part applies, as x and y are offsets from the rest position: with a scale of 2
  // and rest.x at 100, x=40 gives 180.
  const Point move = Matrix{around.a, around.b, around.c, around.d}.apply(Point{pose.x, pose.y});
  pose.x = rest.x + move.x;
  pose.y = rest.y + move.y;
  // The back ease can overshoot, hence the clamp.
  pose.alpha = std::clamp(pose.alpha * rest.alpha, 0.0, 1.0);
  // A negative determinant means that the surroundings are mirrored, which reverses the sense of
  // turning.
  const bool mirrored = around.a * around.d < around.b * around.c;
  if (mirrored) {
    for (double* angle : {&pose.rotation, &pose.skewX, &pose.skewY}) *angle = -*angle;
  }
  return pose;
}

}  // namespace

std::vector<Pose> bakeKeys(const Element& clip, const Timeline& timeline, const Pose& rest,
                           const Matrix& around) {
  const std::vector<Key> keys = readKeys(clip, timeline);
  if (keys.empty()) return {rest};
  std::vector<Pose> poses;
  for (int frame = 1; frame <= timeline.frameCount; ++frame) {
    poses.push_back(inMovieUnits(poseOn(frame, keys), rest, around));
  }
  if (std::ranges::count(poses, poses[0]) == std::ssize(poses)) poses.resize(1);
  return poses;
}

}  // namespace vurna::art
