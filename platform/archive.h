// The entries of a zip file.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/movie.h"

namespace vurna {

// Reads the named entries and lets go of the file. Throws MovieError.
std::map<std::string, Bytes> readArchive(const std::filesystem::path& file,
                                         const std::vector<std::string>& entries);

}  // namespace vurna
