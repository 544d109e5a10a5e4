// Whole files, read and written in one step.
#pragma once

#include <filesystem>
#include <span>

#include "platform/movie.h"

namespace vurna::art {

Bytes readFile(const std::filesystem::path& file);
// Writes beside the file and renames, so that other processes see all of it or none.
void replaceFile(const std::filesystem::path& file, std::span<const std::uint8_t> content);

}  // namespace vurna::art
