// Reads an SVG file into elements that know their lines.
#pragma once

#include "tools/compiler/element.h"

namespace vurna::art {

// The elements point at `file`, which must outlive them.
Element readXml(const std::filesystem::path& file);

}  // namespace vurna::art
