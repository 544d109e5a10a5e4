// Between pixels and a movie's WebP strips.
#pragma once

#include "platform/movie.h"
#include "tools/compiler/raster.h"

namespace vurna::art {

Picture encodePicture(Image image);
Image decodePicture(const Picture& picture);

}  // namespace vurna::art
