/*
 * Runs one movie: builds its root clip and script, starts the root, and passes the stage's frame
 * steps on to it. Timers are filed under the reel, so stop() can cancel them together. After
 * stop(), new timers and sounds are refused, which keeps a handler still running from leaving work
 * behind.
 */
#include "platform/reel.h"

#include <utility>

#include "platform/stage.h"

namespace vurna {

Reel::Reel(Stage& stage, const Program& program)
    : stage_(stage),
      movie_(program.movie),
      root_(std::make_unique<Clip>(
          *this, program.rootClass.empty() ? movie_->root() : symbolOf(program.rootClass))) {
  // Made last, so that makeScript gets a reel whose root exists.
  if (program.makeScript) script_ = program.makeScript(*this);
}

TimerId Reel::callLater(double ms, Action action) {
  return running_ ? stage_.scheduler().callLater(this, ms, std::move(action)) : TimerId{};
}

TimerId Reel::setInterval(double ms, Action action) {
  return running_ ? stage_.scheduler().setInterval(this, ms, std::move(action)) : TimerId{};
}

void Reel::cancel(TimerId id) { stage_.scheduler().cancel(id); }

void Reel::playSound(const std::string& id, int offsetMs, int repeats) {
  const auto sound = movie_->sounds.find(id);
  if (!running_ || sound == movie_->sounds.end()) return;
  madeSound_ = true;
  stage_.audio().play(sound->second, offsetMs, repeats);
}

void Reel::stopAllSounds() { stage_.audio().stopAllSounds(); }

void Reel::start() {
  root_->begin();
  root_->runActions();
}

void Reel::stop() {
  running_ = false;
  stage_.scheduler().cancelAll(this);
  // Goes to the audio shared by the stage, so a reel that played nothing leaves it alone.
  if (madeSound_) stopAllSounds();
}

bool Reel::needsFrames() const { return onEnterFrame || root_->anyPlaying(); }

void Reel::advance() { root_->advance(); }

void Reel::runActions() { root_->runActions(); }

const Symbol& Reel::symbolOf(const std::string& className) const {
  const auto found = movie_->library.find(className);
  if (found == movie_->library.end()) throw ArtError("the library has no class " + className);
  return movie_->symbols[found->second];
}

void Reel::bind(Clip& clip) {
  if (script_ && !clip.symbol().className.empty()) script_->bind(clip);
}

void Reel::bury(std::unique_ptr<Clip> clip) { buried_.push_back(std::move(clip)); }

void Reel::sweep() {
  // Waiting timers may hold references to removed clips, so these are kept until the reel has
  // none.
  if (!stage_.scheduler().hasWork(this)) buried_.clear();
}

}  // namespace vurna
