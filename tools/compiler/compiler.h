// Turns the artists' SVG into movies. docs/art.md describes the source format.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "platform/movie.h"

namespace vurna {

// A mistake in the art. Its text is "file:line: reason".
class SourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct CompileOptions {
  // The SVG files whose <defs> every file may refer to.
  std::filesystem::path kitFolder;
  // Keeps rendered pictures between runs, and may be shared by processes. Empty for none.
  std::filesystem::path cacheFolder;
  // Packed into movies that have text fields.
  std::filesystem::path fontFile;
  // The file is one part of a movie, and may count on a timeline around it that is not there.
  bool fragment = false;
};

struct Compilation {
  Movie movie;
  Rect viewBox;
  // The files that were read and the folders that were searched.
  std::vector<std::filesystem::path> inputs;
};

Compilation compile(const std::filesystem::path& movieSvg, const CompileOptions& options);
Movie compileMovie(const std::filesystem::path& movieSvg, const CompileOptions& options);

// Replaces the file in one step, so that no reader sees half a movie.
void writeMovie(const Movie& movie, const std::filesystem::path& file);

}  // namespace vurna
