// Turns an album into files, through the game's own renderer.
#pragma once

#include <filesystem>

#include "tools/gallery/shots.h"

namespace vurna {

// Writes contact sheets, and each still shot at full size, into the folder `folder`/NAME.
void printSheets(const Album& album, const std::filesystem::path& folder);

// Writes each picture that the album's page refers to as NAME/SHOT.webp, beside that page.
void printPagePictures(const Album& album, const std::filesystem::path& site);

}  // namespace vurna
