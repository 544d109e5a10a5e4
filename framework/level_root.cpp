/*
 * Binds frame actions to a level's clips by class name and drives the moves between its scenes.
 * Root frame 2 runs `init`, which readies the bar, dragging and sound before it jumps to the first
 * scene. An arrow click stores its label in `towhere1` and plays the fade-out, which ends by
 * jumping there; `returnToScene` goes by `towhere` and the frame `gotoPage` instead. Either way
 * the scene's frame action runs `showScene`, which works out arrows, hotspots and pick spots from
 * the flags.
 */
#include "framework/level_root.h"

#include <string>
#include <utility>

namespace vurna {

// `design` is declared before `main`, so the arrays are read from the finished member and not from
// the moved-from parameter.
LevelRoot::LevelRoot(LevelDesign levelDesign, Reel& reel, LevelHost host, Browser& browser)
    : design(std::move(levelDesign)),
      main(design.arrays),
      sound(reel, host.addStatus, host.dismiss_ad),
      reel_(reel),
      host_(std::move(host)),
      browser_(browser) {}

const std::map<std::string, LevelRoot::Binder>& LevelRoot::binders() {
  static const std::map<std::string, Binder> byClass{
      {"LevelRoot", &LevelRoot::bindRoot},
      {"_9670_3", &LevelRoot::bindPanel},
      {"Symbol1copy3_143", &LevelRoot::bindFadeIn},
      {"Symbol1copy4_141", &LevelRoot::bindFadeOut},
      {"Symbol68_131", &LevelRoot::bindUnloadHolder},
      {"Symbol43copy_128", &LevelRoot::bindHint},
  };
  return byClass;
}

bool LevelRoot::ownsClass(const std::string& className) { return binders().contains(className); }

void LevelRoot::bind(Clip& clip) {
  const std::string& className = clip.symbol().className;
  // The framework's own classes come first, so a design row under the same name would go unused. A
  // class found in neither gets no frame actions.
  if (const auto own = binders().find(className); own != binders().end()) {
    (this->*own->second)(clip);
  } else if (const auto row = design.clips.find(className); row != design.clips.end()) {
    row->second.bind(clip, *this);
  }
}

void LevelRoot::blockFor(double ms, Action next) {
  showBlocker();
  callLater(ms, [this, next = std::move(next)] {
    // Hidden before `next` runs, so that `next` can show the blocker again and have it stay.
    hideBlocker();
    next();
  });
}

void LevelRoot::offer(const Clip& holder, int piece) {
  Clip& spot = holder[numbered("obj", piece)];
  if (main[pieceTaken(piece)]) {
    spot.visible = false;
  } else {
    spot.armClick([this, piece, &spot] { bar.pieceFun(piece, spot); });
  }
}

void LevelRoot::returnToScene(std::string label, Arrival arrival) {
  panel.markClosed();
  main.puz = arrival == Arrival::AtOnce;
  towhere = std::move(label);
  // A jump to the frame already shown would run nothing, hence the detour.
  root().stopAt("gotoPage");
}

void LevelRoot::bindRoot(Clip& clip) {
  clip.setFrameAction(2, [this] { init(); });
  for (std::size_t index = 0; index < design.scenes.size(); ++index) {
    clip.setFrameAction(design.scenes[index].label, [this, index] { showScene(index); });
  }
  // `towhere` is read when the frame runs, so it has to be set before the jump here.
  clip.setFrameAction("gotoPage", [this] { root().stopAt(towhere); });
  clip.setFrameAction("play_again_bg", [this] { showLevelComplete(); });
}

void LevelRoot::bindPanel(Clip& clip) { panel.bind(clip); }

void LevelRoot::bindFadeIn(Clip& btow) {
  btow.setFrameAction(6, [&btow] {
    btow.stop();
    btow.visible = false;
  });
}

void LevelRoot::bindFadeOut(Clip& wtob) {
  wtob.setFrameAction(5, [this, &wtob] {
    wtob.stop();
    root().stopAt(towhere1);
  });
}

void LevelRoot::bindUnloadHolder(Clip& holder) {
  holder.setFrameAction(1, [this, &holder] {
    holder["unload_btn"].armPress([this] { leaveBy(host_.removefuncc); });
  });
}

void LevelRoot::bindHint(Clip& holder) {
  holder.setFrameAction(1, [this, &holder] {
    holder["hint"].armClick([this] { browser_.open(design.walkthrough); });
  });
}

void LevelRoot::init() {
  bar.init();
  drag.init();
  sound.init();
  root()["wtob"].visible = false;
  root().stopAt(design.scenes.front().label);
}

void LevelRoot::showScene(std::size_t index) {
  const Scene& scene = design.scenes[index];
  // Reads and clears `puz` in one step, so that only this one arrival goes without its fade-in.
  if (!std::exchange(main.puz, false)) do_default();
  if (!scene.keepsBackdropOnce || !main[*scene.keepsBackdropOnce]) {
    root()["hide_mc"].visible = false;
    hideBlocker();
  }
  // A hidden arrow is armed and labelled all the same, though no click can reach it.
  const std::size_t scenes = design.scenes.size();
  // Besides hiding the outer arrows, these two keep the neighbour lookups below in range: with
  // three scenes, index 2 is the last and `index + 1` is not read.
  const bool first = index == 0;
  const bool last = index + 1 == scenes;
  const std::string nowhere = scenes == 2 ? "page3" : design.scenes.front().label;
  setArrow(root()["rightbtn"], last ? nowhere : design.scenes[index + 1].label, !last);
  setArrow(root()["leftbtn"], first ? design.scenes.front().label : design.scenes[index - 1].label,
           !first);
  panel.clip().stopAt(kNoView);
  for (const Hotspot& hotspot : scene.hotspots) setHotspot(hotspot, scene);
  for (const int piece : scene.pickSpots) offer(root(), piece);
  for (const Item& item : design.items) {
    if (Clip* picture = root().find(item.picture)) picture->visible = false;
  }
}

void LevelRoot::setArrow(Clip& arrow, const std::string& leadsTo, bool shown) {
  arrow.visible = shown;
  // Both handlers look up `labelname` only when they run, so it can be stored after the click is
  // armed.
  arrow.armClick([this, &arrow] { zoomShortFun(arrow); });
  arrow.values["labelname"] = leadsTo;
  arrow.onPress = [this, &arrow] {
    root().foresee(std::get<std::string>(arrow.values.at("labelname")));
  };
}

void LevelRoot::setHotspot(const Hotspot& hotspot, const Scene& scene) {
  Clip& clip = root()[numbered("mc", hotspot.hotspot)];
  // A hotspot that nothing takes away stays for good.
  const bool gone = !hotspot.until.empty() && main.all(hotspot.until);
  // `all` is true for an empty list: an empty `after` shows the hotspot from the start, while an
  // empty `until` needs the extra test above.
  if (main.all(hotspot.after) && !gone) {
    // The references point into `design`, which is const and lives as long as the level.
    clip.armClick([this, &hotspot, &scene] { panel.nextFrameFun(hotspot.hotspot, scene.label); });
    clip.onPress = [this, &hotspot] { panel.foresee(hotspot.hotspot); };
  } else {
    clip.visible = false;
  }
}

void LevelRoot::showLevelComplete() {
  reel_.stopAllSounds();
  do_default();
  root().inputEnabled = true;
  const auto armOnce = [this](Clip& button, const Action& operation) {
    button.armPress([this, &button, &operation] {
      button.onPress = nullptr;
      leaveBy(operation);
    });
  };
  // The handler keeps a reference to the operation and uses it after this method has returned, so
  // pass the members of `host_`, not local copies.
  armOnce(root()["nxt_level_btn"], host_.removefuncc1);
  armOnce(root()["levl_slct_btn"], host_.level_inc_fun);
}

void LevelRoot::zoomShortFun(Clip& arrow) {
  towhere1 = std::get<std::string>(arrow.values.at("labelname"));
  // `showScene` arms the arrow again; until then a second click on it cannot start the fade-out
  // over.
  arrow.disarm();
  changeColor();
}

// The fade-in plays from frame 2 to frame 6, where the action from `bindFadeIn` stops and hides
// it.
void LevelRoot::do_default() const {
  root()["wtob"].visible = false;
  root()["btow"].visible = true;
  root()["btow"].playFrom(2);
}

// The fade-out plays from frame 2 to frame 5, where `bindFadeOut` reads `towhere1`, so that must
// be set by then.
void LevelRoot::changeColor() const {
  root()["btow"].visible = false;
  root()["wtob"].visible = true;
  root()["wtob"].playFrom(2);
}

void LevelRoot::leaveBy(const Action& operation) {
  operation();
  reel_.stopAllSounds();
}

}  // namespace vurna
