// A layer of the stage that holds one movie at a time.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/reel.h"

namespace vurna {

// Finds a movie and its code by name. Throws an exception that gives the reason if it can't.
using MovieLibrary = std::function<Program(const std::string& name)>;

class Loader {
 public:
  // A loader of a higher layer shows above those of lower ones, and gets the pointer first.
  Loader(Stage& stage, int layer) : stage_(stage), layer_(layer) {}
  ~Loader() { unload(); }
  Loader(const Loader&) = delete;
  Loader& operator=(const Loader&) = delete;

  // Runs the program from its frame 1, in place of whatever was here.
  void start(const Program& program);
  // Returns at once; the movie starts, or `onFailure` hears why not, on the next turn. Should its
  // code later name something that the movie lacks, the movie is unloaded and `onFailure` hears
  // of that too.
  void load(MovieLibrary library, std::string name,
            std::function<void(const std::string& reason)> onFailure);
  // Ends the movie, or a load under way. May be called from the movie's own handlers: its objects
  // last until the end of the turn.
  void unload();

  // Null while the loader is empty.
  Reel* reel() const { return reel_.get(); }

 private:
  Stage& stage_;
  int layer_;
  std::unique_ptr<Reel> reel_;
};

}  // namespace vurna
