// Joins a movie's files into one tree in which every mark stands on a group.
#pragma once

#include "tools/compiler/sources.h"

namespace vurna::art {

// The tag of the group that holds one file's content, and has its viewBox.
inline constexpr std::string_view kFileTag = "c:file";
// The tag of every other group that is marked or holds marks. Any other element is plain drawing.
inline constexpr std::string_view kGroupTag = "c:group";

struct Expansion {
  // The root clip.
  Element root;
  std::map<std::string, std::filesystem::path> sounds;
};

// Writes out includes, faces, and each <use> of something that holds marks.
Expansion expand(Sources& sources, const std::filesystem::path& movieSvg);

}  // namespace vurna::art
