/*
 * Puts one movie at a time on a layer of the stage: the old reel is stopped and handed to the
 * stage, then a new one is built, added and started.
 */
#include "platform/loader.h"

#include <exception>
#include <utility>

#include "platform/stage.h"

namespace vurna {

void Loader::start(const Program& program) {
  unload();
  reel_ = std::make_unique<Reel>(stage_, program);
  stage_.add(*reel_, layer_);
  reel_->start();
}

void Loader::load(MovieLibrary library, std::string name,
                  std::function<void(const std::string&)> onFailure) {
  unload();
  stage_.scheduler().callLater(
      this, 0,
      [this, library = std::move(library), name = std::move(name), failed = std::move(onFailure)] {
        const auto fail = [this, failed](const std::string& reason) {
          unload();
          failed(reason);
        };
        try {
          Program program = library(name);
          unload();
          reel_ = std::make_unique<Reel>(stage_, program);
          // fail() unloads the reel while a call into it is still running.
          reel_->onFault_ = [fail](const std::string& fault) {
            fail("the movie lacks what its code needs: " + fault);
          };
          stage_.add(*reel_, layer_);
          reel_->start();
        } catch (const std::exception& error) {
          fail(error.what());
        }
      });
}

void Loader::unload() {
  // Comes before the test for a reel, because a load may be waiting while the loader is still
  // empty.
  stage_.scheduler().cancelAll(this);
  if (!reel_) return;
  reel_->stop();
  stage_.retire(std::move(reel_));
}

}  // namespace vurna
