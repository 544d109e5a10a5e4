// Writes samples as a 16-bit stereo WAV file.
#pragma once

#include <filesystem>

#include "tools/composer/audio.h"

namespace vurna::composer {

// Samples lie within -1 to 1. Throws std::runtime_error if the file can't be written.
void writeWav(const Stereo& sound, const std::filesystem::path& path);

}  // namespace vurna::composer
