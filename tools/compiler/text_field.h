// Reads the style of a c:field.
#pragma once

#include "platform/movie.h"
#include "tools/compiler/markup.h"

namespace vurna::art {

// `text` is the <text> with the groups that it inherits from, drawn under `toMovie`.
TextStyle textStyleOf(const Piece& text, const Matrix& toMovie);

}  // namespace vurna::art
