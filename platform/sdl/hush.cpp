#include "platform/sdl/hush.h"

#include <SDL.h>

#include <cstdarg>

namespace vurna::sdl {
namespace {

void ignoreAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                const char* /*format*/, ...) {}
void ignoreWayland(const char* /*format*/, va_list /*arguments*/) {}

// Does nothing on a system without that library. It stays loaded, or it would forget the handler.
template <typename Result, typename Handler>
void setLogHandler(const char* library, const char* setterName, Handler handler) {
  void* loaded = SDL_LoadObject(library);
  if (void* setter = loaded != nullptr ? SDL_LoadFunction(loaded, setterName) : nullptr) {
    reinterpret_cast<Result (*)(Handler)>(setter)(handler);
  }
}

}  // namespace

void hushAlsa() { setLogHandler<int>("libasound.so.2", "snd_lib_error_set_handler", ignoreAlsa); }

void hushWayland() {
  setLogHandler<void>("libwayland-client.so.0", "wl_log_set_handler_client", ignoreWayland);
}

}  // namespace vurna::sdl
