// Reads a compiled movie from disk.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "platform/movie.h"

namespace vurna {

inline constexpr std::string_view kMovieExtension = ".vmov";

// Its text is the reason why a movie could not be loaded.
class MovieError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws MovieError unless the file is whole and sound. May be called from any thread.
std::shared_ptr<const Movie> loadMovie(const std::filesystem::path& file);

}  // namespace vurna
