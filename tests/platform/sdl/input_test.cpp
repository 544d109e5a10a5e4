/*
 * Hands made-up SDL events to sdl::Input and checks what reaches the stage: which callbacks run,
 * in which order, and where the pointer ends up in stage units. Listener sets up a stage with one
 * button and joins a word for each callback into one string, so a missing, repeated or misplaced
 * call changes the result. Each case passes its events straight to handle() with a viewport,
 * starting from a new Listener and Input, so nothing carries over.
 */
#include "platform/sdl/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loader.h"

namespace vurna {
namespace {

SDL_Event mouse(SDL_EventType type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  return {.button = {.type = type, .button = button, .x = x, .y = y}};
}
SDL_Event down(int x, int y) { return mouse(SDL_MOUSEBUTTONDOWN, x, y); }
SDL_Event up(int x, int y) { return mouse(SDL_MOUSEBUTTONUP, x, y); }
SDL_Event motion(int x, int y, Uint32 buttons) {
  return {.motion = {.type = SDL_MOUSEMOTION, .state = buttons, .x = x, .y = y}};
}
// SDL gives a finger's place as a fraction of the window: in a window of 800 x 480, x 0.5 is 400
// and the fixed y 0.5 is 240.
SDL_Event finger(SDL_EventType type, int id, float x) {
  return {.tfinger = {.type = type, .fingerId = id, .x = x, .y = 0.5F}};
}
SDL_Event window(SDL_WindowEventID what) {
  return {.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
}
SDL_Event app(SDL_EventType type) { return {.type = type}; }

// A stage with one button, around its middle, that notes all it hears.
class Listener : Audio {
 public:
  Listener() {
    auto movie = std::make_shared<Movie>();
    // The movie's only symbol, and so its root. It has no picture; the hit area alone makes it a
    // button, and 400, 240 is its middle.
    movie->symbols.push_back({.hitArea = Rect{300, 200, 200, 80}});
    loader_.start({.movie = movie});
    Reel& reel = *loader_.reel();
    reel.root().onPress = note("press");
    reel.root().onClick = note("click");
    reel.root().onHoverIn = note("in");
    reel.root().onHoverOut = note("out");
    reel.onStageRelease = note("release");
    reel.onFocusGained = note("gained");
    reel.onFocusLost = note("lost");
  }

  // Declared before loader_, which is built on it. The listener is the stage's audio as well, and
  // ignores every sound.
  Stage stage{*this};
  std::string heard;

 private:
  void play(std::shared_ptr<const Bytes> /*sound*/, int /*offsetMs*/, int /*repeats*/) override {}
  void stopAllSounds() override {}
  Action note(const std::string& word) {
    return [this, word] { heard += (heard.empty() ? "" : " ") + word; };
  }

  Loader loader_{stage, 0};
};

TEST(Input, GivesTheStageOnePointerAndEachChangeOfFocusOnce) {
  const SDL_Event lost = window(SDL_WINDOWEVENT_FOCUS_LOST);
  const SDL_Event gained = window(SDL_WINDOWEVENT_FOCUS_GAINED);
  struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    const char* heard;
  };
  // A motion event carries the buttons now held, so one with none ends a press whose release never
  // came, without a click. While one finger is down, other fingers and the mouse are ignored. A
  // finger at x 0.1 misses the button, hence "release" without "press" in the lost finger case. A
  // stage starts with focus, so the first gain is silent.
  const std::vector<Case> cases{
      {"click", {down(400, 240), up(400, 240)}, "in press click release"},
      {"right button", {mouse(SDL_MOUSEBUTTONDOWN, 400, 240, SDL_BUTTON_RIGHT)}, ""},
      {"mouse leaves", {motion(400, 240, 0), window(SDL_WINDOWEVENT_LEAVE)}, "in out"},
      {"released outside", {down(400, 240), up(-50, 240)}, "in press out release"},
      {"held", {down(400, 240), motion(410, 240, SDL_BUTTON_LMASK)}, "in press"},
      {"release never heard", {down(400, 240), motion(410, 240, 0)}, "in press release"},
      {"a finger leaves no hover",
       {finger(SDL_FINGERDOWN, 1, 0.5F), finger(SDL_FINGERUP, 1, 0.5F)},
       "in press click release out"},
      {"second finger and mouse during a touch",
       {finger(SDL_FINGERDOWN, 1, 0.5F), finger(SDL_FINGERDOWN, 2, 0.1F),
        finger(SDL_FINGERMOTION, 2, 0.2F), finger(SDL_FINGERUP, 2, 0.2F), down(9, 9), up(9, 9)},
       "in press"},
      {"focus lost during a press",
       {down(400, 240), lost, up(400, 240)},
       "in press release out lost"},
      {"a lost finger does not block the next",
       {finger(SDL_FINGERDOWN, 1, 0.1F), lost, gained, finger(SDL_FINGERDOWN, 2, 0.5F)},
       "release lost gained in press"},
      {"focus on opening", {gained}, ""},
      {"a phone reports each change twice",
       {app(SDL_APP_WILLENTERBACKGROUND), lost, gained, app(SDL_APP_DIDENTERFOREGROUND), gained},
       "lost gained"},
  };
  for (const Case& each : cases) {
    Listener listener;
    sdl::Input input(listener.stage);
    // The window has the size of the stage, so event coordinates are stage units here.
    for (const SDL_Event& event : each.events) input.handle(event, {800, 480});
    EXPECT_EQ(listener.heard, each.heard) << each.name;
  }
}

TEST(Input, UndoesTheLetterbox) {
  struct Case {
    Viewport viewport;
    SDL_Event event;
    Point expected;
  };
  // At 2000 x 960 the scale is min(2000 / 800, 960 / 480) = 2, so the stage is 1600 wide between
  // bars of 200. The point 220, 40 becomes (220 - 200) / 2 = 10 and 40 / 2 = 20. The finger at
  // 0.25 is at 500, which gives (500 - 200) / 2 = 150. At 400 x 440 the bars lie above and below
  // instead, 100 high.
  const std::vector<Case> cases{
      {{2000, 960}, down(220, 40), {10, 20}},
      {{400, 440}, down(400, 340), {800, 480}},
      {{2000, 960}, finger(SDL_FINGERDOWN, 1, 0.25F), {150, 240}},
      {{1000, 530, {0, 0, 800, 530}}, down(100, 480), {0, 480}},
  };
  for (const Case& each : cases) {
    Listener listener;
    sdl::Input(listener.stage).handle(each.event, each.viewport);
    EXPECT_NEAR(listener.stage.pointer().position().x, each.expected.x, 0.01);
    EXPECT_NEAR(listener.stage.pointer().position().y, each.expected.y, 0.01);
  }
}

}  // namespace
}  // namespace vurna
