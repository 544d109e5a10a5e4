/*
 * Runs a Renderer over a software target whose pixels lie in a surface in memory, and copies each
 * finished picture out as RGBA bytes. Foresight is passed straight on to that renderer.
 */
#include "platform/sdl/camera.h"

#include "platform/sdl/handles.h"
#include "platform/sdl/renderer.h"

namespace vurna {

struct Camera::Parts {
  Parts(int width, int height)
      : film(sdl::required(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_XRGB8888),
            "cannot make a surface")),
        target(sdl::required(SDL_CreateSoftwareRenderer(film.get()), "cannot draw off screen")) {}

  // The order matters: the target draws into the film and the renderer onto the target, so they
  // are made in this order and destroyed in reverse.
  sdl::SurfaceHandle film;
  sdl::RendererHandle target;
  sdl::Renderer renderer{*target};
};

Camera::Camera(int width, int height) : parts_(std::make_unique<Parts>(width, height)) {}

// Defined here, where Parts is complete, as unique_ptr needs for deleting it.
Camera::~Camera() = default;

Image Camera::shoot(const DisplayList& list) {
  parts_->renderer.draw(list, kStageArea);

  Image image{parts_->film->w, parts_->film->h};
  const int pitch = image.width * 4;
  image.rgba.resize(static_cast<std::size_t>(pitch) * image.height);
  if (SDL_RenderReadPixels(parts_->target.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                           pitch) != 0) {
    sdl::fail("cannot read the picture back");
  }
  return image;
}

void Camera::foresee(const std::vector<std::shared_ptr<const Picture>>& pictures) {
  parts_->renderer.foresee(pictures);
}

bool Camera::prepare() { return parts_->renderer.prepare(); }

}  // namespace vurna
