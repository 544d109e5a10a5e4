/*
 * Works a level through the stage's pointer and finds its clips by name. go taps its way to a view
 * or a scene; tap and drag check their aim, press, and end in release, which lets the stage settle
 * before the next move. openView and go call each other, so a nested view is reached through its
 * parent. What can't be done throws Stuck.
 */
#include "tests/player/player.h"

#include <algorithm>
#include <cmath>

namespace vurna {
namespace {

constexpr double kDisplayFrameMs = 1000.0 / 60;
constexpr double kPatienceMs = 30'000;

// Searches depth first, testing a child's own name before its contents. speedControl can itself be
// found, but is not searched inside, so a name in the bar can't be taken for one in the scene.
const Clip* search(const Clip& within, std::string_view name) {
  for (const auto& child : within.children()) {
    if (child->name == name) return child.get();
    if (child->name == "speedControl") continue;
    if (const Clip* inner = search(*child, name)) return inner;
  }
  return nullptr;
}

}  // namespace

const LevelRoot& Player::level() const {
  const Reel* reel = game_.game().level();
  if (reel == nullptr) throw Stuck("no level is loaded");
  return dynamic_cast<const LevelRoot&>(*reel->script());
}

// "a.b.c" becomes see("a.b") and then its child c, so just the first name goes through the search.
const Clip& Player::see(std::string_view path) const {
  if (const auto dot = path.rfind('.'); dot != std::string_view::npos) {
    return see(path.substr(0, dot))[path.substr(dot + 1)];
  }
  const bool inView = level().panel.openView() != kNoView;
  const Clip* found = search(inView ? level().panel.clip() : level().root(), path);
  if (found == nullptr) throw Stuck("there is no " + std::string(path) + " here");
  return *found;
}

void Player::go(const Place& place) {
  if (const int* view = std::get_if<int>(&place)) {
    if (level().panel.openView() != *view) openView(*view);
  } else {
    // While a view is open, see looks only inside the panel and would not find the scene's arrows.
    closeView();
    walkTo(std::get<std::string>(place));
  }
}

void Player::tap(const Clip& target) {
  const Point at = aimAt(target);
  if (beforeInput) beforeInput(at, target);
  game_.stage().pointer().press(at);
  if (holdMs > 0) wait(holdMs);
  release(at);
}

void Player::drag(int piece, const Clip& target) {
  // Scrolling taps the bar and lets time pass, so it must come before the two points are measured.
  const Point from = aimAt(scrollTo(piece));
  const Point to = target.bounds().centre();
  if (beforeInput) beforeInput(from, target);
  game_.stage().pointer().press(from);
  for (const double share : {0.25, 0.5, 0.75, 1.0}) {
    game_.stage().pointer().move({std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)});
    wait(kDisplayFrameMs);
  }
  release(to);
}

void Player::settle() {
  const double start = game_.stage().now();
  while (const auto due = game_.stage().nextDue()) {
    if (*due - start > kPatienceMs) throw Stuck("the stage never comes to rest");
    // Something already due would give a wait of zero or less, so at least one display frame
    // passes and the loop moves on. An animation that repeats for ever ends in Stuck once its next
    // due time is over 30 seconds from the start.
    wait(std::max(*due - game_.stage().now(), kDisplayFrameMs));
  }
}

void Player::wait(double ms) {
  if (!onFrame) return game_.wait(ms);
  // Rounds up to whole frames: 20 ms becomes two frames, about 33.3 ms.
  for (int frames = static_cast<int>(std::ceil(ms / kDisplayFrameMs)); frames > 0; --frames) {
    game_.wait(kDisplayFrameMs);
    onFrame();
  }
}

void Player::closeView() {
  if (level().panel.openView() != kNoView) tap("close_mc");
}

void Player::walkTo(const std::string& scene) {
  // The labels sort as the scenes lie, from left to right.
  while (!hasWon() && level().root().frameLabel() != scene) {
    tap(level().root().frameLabel() < scene ? "rightbtn" : "leftbtn");
  }
}

void Player::openView(int view) {
  const LevelDesign& design = level().design;
  const auto sub = std::ranges::find(design.subViews, view, &SubView::view);
  const auto item = std::ranges::find(design.items, view, &Item::num);
  const auto scene = std::ranges::find_if(design.scenes, [=](const Scene& candidate) {
    return std::ranges::count(candidate.hotspots, view, &Hotspot::hotspot) > 0;
  });
  if (sub != design.subViews.end()) {
    go(sub->framenumm);
    tap("puz1");
  } else if (item != design.items.end()) {
    closeView();
    tap(scrollTo(item->piece));
  } else if (scene != design.scenes.end()) {
    go(scene->label);
    tap(numbered("mc", view));
  }
  // Also catches a view that is no sub view, item or hotspot of this level.
  if (level().panel.openView() != view) throw Stuck(numbered("can't open view ", view));
}

const Clip& Player::scrollTo(int piece) {
  const Stack* stack = level().design.stackOf(piece);
  // A stack has one icon, kept under its first member.
  const Clip* icon = level().bar.icon(stack != nullptr ? stack->members.front() : piece);
  if (icon == nullptr) throw Stuck(numbered("the bar holds no piece", piece));
  const Clip& bar = level().root()["speedControl"];
  // The icon is in reach between the bottom of "right" and the top of "left". Its position is read
  // afresh on each round, since a tap moves it; once in reach, the remaining rounds do nothing.
  for (int taps = 0; taps < InventoryBar::kSlots; ++taps) {
    const double y = icon->bounds().centre().y;
    if (y < bar["right"].bounds().bottom()) {
      tap(bar["right"]);
    } else if (y > bar["left"].bounds().y) {
      tap(bar["left"]);
    }
  }
  return *icon;
}

Point Player::aimAt(const Clip& target) const {
  const Point middle = target.bounds().centre();
  const double reach = kFingerSize / 2 - 0.5;
  // Tries nine points, the middle first and then 21.5 to each side, so a clip must take the finger
  // over a square 43 wide. A miss in the middle reads "takes no tap", any other "is too small to
  // tap".
  for (const double dx : {0.0, -reach, reach}) {
    for (const double dy : {0.0, -reach, reach}) {
      const Clip* hit = game_.stage().pointer().targetAt({middle.x + dx, middle.y + dy});
      if (hit == &target) continue;
      const bool rival = hit != nullptr && !hit->name.empty();
      throw Stuck(target.name + (dx == 0 && dy == 0 ? " takes no tap" : " is too small to tap") +
                  (rival ? "; the finger lands on " + hit->name : ""));
    }
  }
  return middle;
}

void Player::release(Point at) {
  game_.stage().pointer().release(at);
  game_.stage().pointer().leave();
  // Runs before the stage settles, so a callback sees the animation under way, and one that throws
  // skips the settling.
  if (afterInput) afterInput();
  settle();
}

}  // namespace vurna
