// Ownership of SDL's objects. Private to this folder, like every header that includes SDL.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace vurna::sdl {

template <auto destroy>
struct Destroyer {
  void operator()(auto* object) const { destroy(object); }
};

template <typename T, auto destroy>
using Handle = std::unique_ptr<T, Destroyer<destroy>>;

using SurfaceHandle = Handle<SDL_Surface, SDL_FreeSurface>;
using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;
using RendererHandle = Handle<SDL_Renderer, SDL_DestroyRenderer>;

// Throws SDL's reason for the call that has just failed.
[[noreturn]] inline void fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

template <typename T>
T* required(T* object, const std::string& what) {
  if (object == nullptr) fail(what);
  return object;
}

// Keeps one of SDL's subsystems running.
class Subsystem {
 public:
  Subsystem(Uint32 flag, const std::string& complaint) : flag_(flag) {
    if (SDL_InitSubSystem(flag) != 0) fail(complaint);
  }
  ~Subsystem() { SDL_QuitSubSystem(flag_); }
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;

 private:
  Uint32 flag_;
};

}  // namespace vurna::sdl
