/*
 * Plays the game along known routes and keeps what it shows as shots. For a level, two hooks feed
 * the photographer: the one before each input forgets the earlier motion and may keep a picture of
 * the tap, and the one on each frame records what is on show. Each step then picks its moments
 * from that record. The shell's album needs no hooks and takes its pictures at set points between
 * the intro and the end of the first level.
 */
#include "tools/gallery/shots.h"

#include <iostream>
#include <utility>

#include "tests/player/route.h"

namespace vurna {
namespace {

class LevelPhotographer {
 public:
  explicit LevelPhotographer(int number) : number_(number), game_(number) {
    game_.toLevel(number);
    album_ = {.name = numbered("level", number), .page = player_.level().design.walkthrough};
    // Both hooks hold `this`, so the photographer must stay where it was built.
    player_.beforeInput = [this](Point, const Clip& target) { beforeInput(target); };
    player_.onFrame = [this] {
      DisplayList now = displayList(game_.stage());
      // Equal pictures in a row share one entry: 60 frames of a still scene are one list with a
      // count of 60.
      if (motion_.empty() || motion_.back().list != now) {
        motion_.push_back({std::move(now), 1});
      } else {
        ++motion_.back().frames;
      }
    };
  }

  Album shoot() {
    const Route steps = route(number_);
    try {
      player_.settle();
      shootScenes("start");
      for (const Step& step : steps) {
        const bool last = &step == &steps.back();
        // Counts from 1 over the whole route, so a step skipped as already done leaves a gap in
        // the numbers.
        const auto index = &step - steps.data() + 1;
        if (last) shootScenes("end");
        prefix_ = (index < 10 ? "0" : "") + std::to_string(index) + "-";
        shootStep(step, last ? 10 : 2);
      }
    } catch (const std::exception& error) {
      std::cerr << album_.name << ": " << error.what() << '\n';
      add("stuck", error.what(), displayList(game_.stage()));
    }
    // Empties the member, so a photographer can shoot only once.
    return std::move(album_);
  }

 private:
  void beforeInput(const Clip& target) {
    motion_.clear();
    const bool onScene = player_.level().panel.openView() == kNoView;
    // An empty prefix means that the scenes are being toured, and those taps belong to no step. A
    // later tap overwrites an earlier one, so the last on the scene remains.
    if (onScene && !prefix_.empty() && !target.name.ends_with("btn")) {
      lastSceneTap_ = {
          .list = displayList(game_.stage()), .ring = target.bounds(), .onSheet = false};
    }
  }

  void shootScenes(const std::string& when) {
    prefix_.clear();
    for (const Scene& scene : player_.level().design.scenes) {
      player_.go(scene.label);
      add(scene.label + "-" + when, "", displayList(game_.stage()));
    }
  }

  void shootStep(const Step& step, std::size_t moments) {
    if (player_.has(step.done)) return;
    player_.go(step.place);
    add("before", step.what, displayList(game_.stage()));
    // Drops the frames from the way to the step's place.
    motion_.clear();
    take(step, player_);
    // Needs more distinct pictures than moments, which also keeps at() from an empty record. Two
    // moments fall at 1/3 and 2/3 of the time.
    for (std::size_t k = 1; k <= moments && motion_.size() > moments; ++k) {
      add("during" + std::to_string(k), "", at(k, moments + 1));
    }
    add("after", "", displayList(game_.stage()));
    lastSceneTap_.name = prefix_ + "scene";
    album_.shots.push_back(lastSceneTap_);
  }

  // The picture on show at k/parts of the time since the last input, so that what stands still for
  // a while, such as a light that lasts a second, is seen as often as a flight of many frames.
  DisplayList at(std::size_t k, std::size_t parts) const {
    std::size_t total = 0;
    for (const Moment& moment : motion_) total += moment.frames;
    // With entries of 10, 60 and 20 frames, k = 1 of 3 parts gives frame 30, which lies in the
    // second entry.
    std::size_t frame = total * k / parts;
    for (const Moment& moment : motion_) {
      if (frame < moment.frames) return moment.list;
      frame -= moment.frames;
    }
    return motion_.back().list;
  }

  void add(const std::string& name, std::string caption, DisplayList list) {
    // A picture equal to the one added before it stays off the sheets but remains in the album for
    // the page.
    const bool news = list != lastOnSheet_;
    lastOnSheet_ = list;
    album_.shots.push_back({prefix_ + name, std::move(caption), std::move(list), {}, news});
  }

  int number_;
  HeadlessGame game_;
  Player player_{game_};
  Album album_;
  std::string prefix_;
  // Every picture since the last input, and for how many frames it stood.
  struct Moment {
    DisplayList list;
    std::size_t frames;
  };
  std::vector<Moment> motion_;
  Shot lastSceneTap_{.onSheet = false};
  DisplayList lastOnSheet_;
};

}  // namespace

Album shellAlbum() {
  Album album{.name = "shell"};
  const auto add = [&album](std::string name, HeadlessGame& game) {
    album.shots.push_back({.name = std::move(name), .list = displayList(game.stage())});
  };

  HeadlessGame game;
  for (int second = 1; second <= 8; ++second) {
    game.wait(1000);
    add(numbered("intro", second), game);
  }
  game.toTitle();
  add("title", game);
  for (const int open : {1, 5, 10}) {
    // A separate game, so that the first one stays at the title and can go on from there.
    HeadlessGame later(open);
    later.toLevelSelect();
    add(numbered("levels", open), later);
  }

  game.toLevel(1);
  Player player(game);
  follow(route(1), player);
  add("won", game);
  game.tap(player.see("nxt_level_btn"));
  game.wait(3000);
  add("loading", game);
  return album;
}

Album levelAlbum(int number) { return LevelPhotographer(number).shoot(); }

}  // namespace vurna
