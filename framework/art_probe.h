// Lets code state what it needs of a symbol, and collects what the art lacks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/movie.h"

namespace vurna {

class ArtProbe {
 public:
  ArtProbe(const Movie& movie, const Symbol* symbol, std::string path,
           std::vector<std::string>& faults);

  // The same clip on another frame, which it must have.
  ArtProbe on(int frame) const;
  ArtProbe on(const std::string& label) const;
  // A child that must stand on this frame; "mc.a7" goes down two steps.
  ArtProbe child(std::string_view path) const;
  // The children `family`1 to `family``count`.
  std::vector<ArtProbe> children(std::string_view family, int count) const;

  void hasFrames(int count) const;
  void hasLabel(const std::string& label, int frame) const;
  void startsTransparent() const;
  // Whether a clip of that name can ever show anywhere inside, from this frame.
  bool holds(std::string_view name) const;
  // Null once something on the way here was missing. That is reported only once.
  const Symbol* symbol() const { return symbol_; }

 private:
  ArtProbe fail(const std::string& fault) const;

  const Movie* movie_;
  const Symbol* symbol_;
  const Placement* placement_ = nullptr;
  int frame_ = 1;
  std::string path_;
  std::vector<std::string>* faults_;
};

}  // namespace vurna
