// The spine of a level: its scenes and fades, and the parts that every level has.
#pragma once

#include <map>
#include <string>

#include "framework/dragging.h"
#include "framework/inventory_bar.h"
#include "framework/level_design.h"
#include "framework/level_host.h"
#include "framework/level_sound.h"
#include "framework/state_store.h"
#include "framework/zoom_panel.h"
#include "platform/reel.h"
#include "platform/services.h"

namespace vurna {

enum class Arrival { AtOnce, FadingIn };

class LevelRoot : public Script {
 public:
  LevelRoot(LevelDesign levelDesign, Reel& reel, LevelHost host, Browser& browser);

  const LevelDesign design;
  StateStore main;
  ZoomPanel panel{*this};
  InventoryBar bar{*this};
  Dragging drag{*this};
  LevelSound sound;

  // The scene that the return frame shows.
  std::string towhere;

  void bind(Clip& clip) override;
  // Whether clips of this class belong to the framework and so need no row.
  static bool ownsClass(const std::string& className);

  Clip& root() const { return reel_.root(); }
  void callLater(double ms, Action action) { reel_.callLater(ms, std::move(action)); }

  // The input blocker takes all input while it shows.
  void showBlocker() const { root()["hide_mc1"].visible = true; }
  void hideBlocker() const { root()["hide_mc1"].visible = false; }
  // A line for the debug output.
  void trace(const std::string& line) const {
    if (host_.trace) host_.trace(line);
  }
  // Shows the blocker for a while, then runs `next`.
  void blockFor(double ms, Action next);

  // Makes the spot objN inside `holder` give item N, or hides it if the item is gone.
  void offer(const Clip& holder, int piece);
  // Ends the open view, if any, and shows a scene with its hotspots worked out anew.
  void returnToScene(std::string label, Arrival arrival);

 private:
  using Binder = void (LevelRoot::*)(Clip&);
  static const std::map<std::string, Binder>& binders();

  void bindRoot(Clip& clip);
  void bindPanel(Clip& clip);
  void bindFadeIn(Clip& btow);
  void bindFadeOut(Clip& wtob);
  void bindUnloadHolder(Clip& holder);
  void bindHint(Clip& holder);

  void init();
  void showScene(std::size_t index);
  void setArrow(Clip& arrow, const std::string& leadsTo, bool shown);
  void setHotspot(const Hotspot& hotspot, const Scene& scene);
  void showLevelComplete();

  // A click on a scene arrow.
  void zoomShortFun(Clip& arrow);
  // The fade-in and the fade-out.
  void do_default() const;
  void changeColor() const;
  // Hands control back to the app by one of its three operations.
  void leaveBy(const Action& operation);

  Reel& reel_;
  LevelHost host_;
  Browser& browser_;
  // The scene that the fade-out leads to.
  std::string towhere1;
};

}  // namespace vurna
