/*
 * Opens and closes the close-up panel and keeps the bar's icon in step with it. An opening stores
 * the wanted view in framNum and then sends the clip through two helper frames, whose actions
 * bring it to that view and start the scale-in. Closing first ends the open state, then scales the
 * panel out, and at the end of that returns to the scene stored in towhere. bind has to come
 * first, since the other methods reach the panel through the pointer it stores.
 */
#include "framework/zoom_panel.h"

#include <utility>

#include "framework/level_root.h"

namespace vurna {
namespace {

constexpr double kZoomSeconds = 0.8;
// The panel rests on kNoView, so an opening passes this frame to make that frame's action run.
constexpr int kTriggerFrame = kNoView + 1;

}  // namespace

// The actions keep references to the rows of clueViews and subViews, so those lists must stay in
// place and unchanged in length for as long as the panel can run them.
void ZoomPanel::bind(Clip& panel) {
  clip_ = &panel;
  panel.setFrameAction(kTriggerFrame, [&panel] { panel.stopAt(kNoView); });
  panel.setFrameAction(kNoView, [this, &panel] {
    panel.stopAt(level_.main.framNum);
    zoom_Tween();
  });
  for (const ClueView& clue : level_.design.clueViews) {
    panel.setFrameAction(clue.view, [this, &clue] { level_.main.set(clue.sets); });
  }
  for (const SubView& sub : level_.design.subViews) {
    panel.setFrameAction(sub.view, [&panel, &sub] {
      panel["bk"].armPress([&panel, &sub] { panel.stopAt(sub.framenumm); });
    });
  }
}

// Goes by frameopen and not by the frame alone, because a view that is scaling out still shows its
// frame.
int ZoomPanel::openView() const { return frameopen ? clip().frameNumber() : kNoView; }

void ZoomPanel::nextFrameFun(int view, const std::string& scene) { open(view, scene); }

// Ignored while a view is open, so a second item cannot replace tmpMc and leave the first one's
// icon hidden.
void ZoomPanel::openpanel(const Item& item) {
  if (frameopen) return;
  tmpMc = &item;
  level_.bar.icon(item.piece)->visible = false;
  open(item.num, level_.root().frameLabel());
}

void ZoomPanel::foresee(int view) const {
  if (view != kNoView) clip().foresee(view);
}

void ZoomPanel::markClosed() {
  frameopen = false;
  level_.main.framNum = kNoView;
  clip().inputEnabled = false;
  if (Clip* close = clip().find("close_mc")) close->disarm();
  // Takes the item and clears tmpMc in one step, so a second call does not show the icon again.
  // The icon may be gone by now, if the item left the bar while its view was open.
  if (const Item* item = std::exchange(tmpMc, nullptr)) {
    if (Clip* icon = level_.bar.icon(item->piece)) icon->visible = true;
  }
}

void ZoomPanel::open(int view, const std::string& scene) {
  frameopen = true;
  // Has to be set before the jump to kTriggerFrame below, as the action of kNoView reads it to
  // find the view.
  level_.main.framNum = view;
  level_.towhere = scene;
  level_.root()["hide_mc"].visible = true;
  clip().inputEnabled = true;
  clip().stopAt(kTriggerFrame);
  clip()["close_mc"].armPress([this] { close_panel(); });
}

void ZoomPanel::close_panel() {
  // Copied first, because markClosed clears tmpMc.
  const Item* item = tmpMc;
  level_.root()["hide_mc"].visible = false;
  markClosed();
  // The icon changes to its refresh frame only if the item's own view is showing at the close and
  // its refreshUntil flag is still unset. An item opened on view 23 but closed on view 24, say,
  // leaves its icon as it was.
  if (item != nullptr && item->num == clip().frameNumber() && item->refreshUntil &&
      !level_.main[*item->refreshUntil]) {
    level_.bar.scrollToSlot(level_.bar.slotOf(item->piece));
    level_.bar.icon(item->piece)->stopAt(item->refreshFrame);
  }
  close_zoom();
}

// Replaces a scale-out that is still running, and with it that scale-out's scene return.
void ZoomPanel::zoom_Tween() const {
  // Starts from nothing, whatever scale an interrupted tween had reached.
  clip().setScale(0);
  clip().animateTo({.scale = 1}, kZoomSeconds);
}

void ZoomPanel::close_zoom() {
  clip().animateTo({.scale = 0}, kZoomSeconds,
                   [this] { level_.returnToScene(level_.towhere, Arrival::AtOnce); });
}

}  // namespace vurna
