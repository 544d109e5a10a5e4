// One run of one movie: its clips, its code and everything they have started.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/clip.h"
#include "platform/movie.h"
#include "platform/scheduler.h"

namespace vurna {

class Stage;

// The code of a movie.
class Script {
 public:
  virtual ~Script() = default;
  // Gives a new clip of some class its frame actions. The clip has no children yet.
  virtual void bind(Clip& clip) = 0;
};

struct Program {
  std::shared_ptr<const Movie> movie;
  // May be empty: the movie then only plays.
  std::function<std::unique_ptr<Script>(Reel&)> makeScript;
  // A library class to run in place of the movie's root.
  std::string rootClass;
};

class Reel {
 public:
  Reel(Stage& stage, const Program& program);
  Reel(const Reel&) = delete;
  Reel& operator=(const Reel&) = delete;

  // The stage's events. Like all else of a reel, they end when it is unloaded.
  Action onEnterFrame;
  Action onStageRelease;
  Action onFocusGained;
  Action onFocusLost;

  Stage& stage() const { return stage_; }
  const Movie& movie() const { return *movie_; }
  Clip& root() const { return *root_; }
  Script* script() const { return script_.get(); }
  // False from the moment of unloading, although the handler that unloaded it may still be running.
  bool running() const { return running_; }

  TimerId callLater(double ms, Action action);
  TimerId setInterval(double ms, Action action);
  void cancel(TimerId id);

  void playSound(const std::string& id, int offsetMs, int repeats);
  void stopAllSounds();

 private:
  friend class Clip;
  friend class Loader;
  friend class Pointer;
  friend class Stage;

  void start();
  void stop();
  // Runs code of this movie. If it names something the movie lacks, the movie's loader hears of
  // it; with no loader that listens, the error goes on to the caller.
  template <typename Work>
  void run(Work&& work) {
    try {
      work();
    } catch (const ArtError& error) {
      if (!onFault_) throw;
      onFault_(error.what());
    }
  }

  bool needsFrames() const;
  void advance();
  void runActions();

  const Symbol& symbolOf(const std::string& className) const;
  void bind(Clip& clip);
  // Keeps a removed clip until sweep() finds that nothing can refer to it any more.
  void bury(std::unique_ptr<Clip> clip);
  void sweep();

  Stage& stage_;
  std::shared_ptr<const Movie> movie_;
  std::unique_ptr<Clip> root_;
  std::vector<std::unique_ptr<Clip>> buried_;
  bool running_ = true;
  bool madeSound_ = false;
  std::function<void(const std::string& fault)> onFault_;
  std::unique_ptr<Script> script_;
};

}  // namespace vurna
