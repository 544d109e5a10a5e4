/*
 * Opens the game's window, has the renderer draw display lists in it, and reports its size and
 * refresh period. The SDL objects live in Parts, in the order in which they depend on each other.
 * The constructor sets up the heap and the hints before it creates them, and shows the window
 * last. draw() also records the visible area, which viewport() hands out together with the
 * window's size.
 */
#include "platform/sdl/window.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/ads.h"
#include "platform/sdl/bitmaps.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/hush.h"
#include "platform/sdl/renderer.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vurna {
namespace {

constexpr double kOpeningScale = 1.6;
constexpr double kSmallestScale = 0.5;
// Leaves room for the title bar and the borders.
constexpr double kLargestShareOfDisplay = 0.94;
constexpr int kUsualRefreshRate = 60;

using WindowHandle = sdl::Handle<SDL_Window, SDL_DestroyWindow>;

int stageWidthAt(double scale) { return static_cast<int>(kStageArea.width * scale); }
int stageHeightAt(double scale) { return static_cast<int>(kStageArea.height * scale); }

// Left to itself, glibc puts textures on the heap, where their holes are seldom filled again, and
// keeps another heap for each decoding thread.
void keepHeapSmall() {
#ifdef __GLIBC__
  // Larger blocks get a mapping of their own, which goes back to the system when freed. The next
  // line makes all threads share one heap.
  mallopt(M_MMAP_THRESHOLD, 64 * 1024);
  mallopt(M_ARENA_MAX, 1);
#endif
}

void setHints() {
  // Otherwise the first click after a visit to the browser would be swallowed.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Neither kind of event is made from the other, so one tap does not arrive twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // SDL holds off the screensaver unless told otherwise.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
}

// With no display, SDL falls back on a driver whose windows nobody can see.
void requireVisibleDriver() {
  constexpr std::array<std::string_view, 2> kInvisible{"offscreen", "dummy"};
  // A driver that was named explicitly is accepted, even an invisible one.
  const bool askedFor = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
  if (!askedFor && std::ranges::count(kInvisible, SDL_GetCurrentVideoDriver()) > 0) {
    throw std::runtime_error("cannot open a window: there is no display");
  }
}

double openingScale() {
  SDL_Rect room;
  if (SDL_GetDisplayUsableBounds(0, &room) != 0) return kOpeningScale;
  const double fits = std::min(room.w / kStageArea.width, room.h / kStageArea.height);
  // If the stage fits at 1.5, the window opens at 1.5 * 0.94 = 1.41; if it fits at 2, the result
  // of 1.88 is cut to 1.6. On a tiny display the lower limit wins, and the window may be larger
  // than the display.
  return std::clamp(fits * kLargestShareOfDisplay, kSmallestScale, kOpeningScale);
}

// Hidden, because SDL may replace the window to suit the renderer, and each one that showed would
// take the focus and lose it again.
WindowHandle openHidden(const std::string& title) {
  // This asks for the current driver, so the video subsystem must already be running.
  requireVisibleDriver();
  const double scale = openingScale();
  SDL_Window* window = SDL_CreateWindow(
      title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, stageWidthAt(scale),
      stageHeightAt(scale), SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  return WindowHandle(sdl::required(window, "cannot open a window"));
}

// Where all the displays lie together; empty if SDL knows of none.
SDL_Rect allDisplays() {
  // Grows to the box around all the bounds: two displays of 1920 by 1080 side by side give 3840 by
  // 1080. Displays that cannot be read are left out.
  SDL_Rect all{};
  for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(display, &bounds) != 0) continue;
    if (SDL_RectEmpty(&all) == SDL_TRUE) {
      all = bounds;
    } else {
      SDL_UnionRect(&all, &bounds, &all);
    }
  }
  return all;
}

// Takes the list by value, since the banner's ops are added to it after the stage's own.
DisplayList withBanner(DisplayList list, const DisplayList& banner) {
  const Matrix down{.ty = kStageArea.height};
  for (DrawOp op : banner) {
    op.toStage = down * op.toStage;
    // The mask is cut to the banner's area in the banner's own coordinates and only then moved
    // down, so the banner cannot paint over the stage.
    op.mask = down.apply(op.mask.intersected(kBannerArea));
    list.push_back(std::move(op));
  }
  return list;
}

}  // namespace

struct Window::Parts {
  Parts(const std::string& title, Sync sync)
      : window(openHidden(title)),
        target(
            sdl::required(SDL_CreateRenderer(window.get(), -1,
                                             sync == Sync::Never ? 0 : SDL_RENDERER_PRESENTVSYNC),
                          "cannot draw in the window")) {}

  // Members are made from here downwards and destroyed in reverse. The renderer's textures thus go
  // before the SDL renderer, that before the window, and the video subsystem last.
  sdl::Subsystem video{SDL_INIT_VIDEO, "cannot open a window"};
  WindowHandle window;
  sdl::RendererHandle target;
  sdl::Renderer renderer{*target};
  // May be null where the system has no such cursor, which showHand() allows for.
  sdl::Handle<SDL_Cursor, SDL_FreeCursor> hand{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)};
  Rect content = kStageArea;
};

Window::Window(const std::string& title, Sync sync) {
  keepHeapSmall();
  setHints();
  sdl::hushWayland();
  parts_ = std::make_unique<Parts>(title, sync);
  // Keys are not used, and an input method would only cost time.
  SDL_StopTextInput();
  SDL_SetWindowMinimumSize(parts_->window.get(), stageWidthAt(kSmallestScale),
                           stageHeightAt(kSmallestScale));
  // If no display is known, the window gets no upper limit rather than one of zero.
  if (const SDL_Rect all = allDisplays(); SDL_RectEmpty(&all) == SDL_FALSE) {
    SDL_SetWindowMaximumSize(parts_->window.get(), all.w, all.h);
  }
  SDL_ShowWindow(parts_->window.get());
}

// Defined here because destroying `parts_` needs the complete Parts.
Window::~Window() = default;

void Window::setIcon(const std::shared_ptr<const Picture>& icon) {
  // Outlives the surface, whose pixels lie in the decoder's buffer. SDL makes its own copy for the
  // icon.
  sdl::Decoder decoder;
  if (const auto surface = decoder.decode(icon).surface) {
    SDL_SetWindowIcon(parts_->window.get(), surface.get());
  }
}

void Window::showHand(bool hand) {
  SDL_Cursor* cursor = hand ? parts_->hand.get() : SDL_GetDefaultCursor();
  // Does nothing if the cursor is already set, so this can be called often.
  if (cursor != nullptr && cursor != SDL_GetCursor()) SDL_SetCursor(cursor);
}

void Window::draw(const DisplayList& list, const std::optional<DisplayList>& banner) {
  // Worked out anew for each frame, so the area shrinks back once the banner is gone.
  parts_->content.height = kStageArea.height + (banner ? kBannerArea.height : 0);
  parts_->renderer.draw(banner ? withBanner(list, *banner) : list, parts_->content);
  SDL_RenderPresent(parts_->target.get());
}

void Window::forgetTextures() { parts_->renderer.forgetTextures(); }

void Window::foresee(const std::vector<std::shared_ptr<const Picture>>& pictures) {
  parts_->renderer.foresee(pictures);
}

bool Window::prepare() { return parts_->renderer.prepare(); }

void Window::keepWithinDisplays() {
  const SDL_Rect all = allDisplays();
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(parts_->window.get(), &width, &height);
  if (SDL_RectEmpty(&all) == SDL_FALSE && (width > all.w || height > all.h)) {
    // Each side shrinks by itself and none grows: 2500 by 900 on a 1920 by 1080 display becomes
    // 1920 by 900.
    SDL_SetWindowSize(parts_->window.get(), std::min(width, all.w), std::min(height, all.h));
  }
}

Viewport Window::viewport() const {
  Viewport viewport{.content = parts_->content};
  // In the window's units, which on a high-density display are not pixels.
  SDL_GetWindowSize(parts_->window.get(), &viewport.width, &viewport.height);
  return viewport;
}

double Window::refreshPeriod() const {
  SDL_DisplayMode mode{};
  SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(parts_->window.get()), &mode);
  // In milliseconds: 60 Hz gives about 16.7. The rate is 0 if it is unknown or the query fails,
  // and the usual one then prevents a division by zero.
  return 1000.0 / (mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate);
}

}  // namespace vurna
