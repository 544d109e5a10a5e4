// gallery-printer [--site] shell|1..9 ...
// Makes contact sheets or, with --site, the pictures of the walkthrough pages.
#include <iostream>
#include <string>
#include <vector>

#include "tools/gallery/printing.h"
#include "tools/gallery/shots.h"

int main(int argc, char** argv) try {
  using namespace vurna;
  std::vector<std::string> names(argv + 1, argv + argc);
  // The flag may stand anywhere among the names. It must go before the loop, where std::stoi would
  // throw on it.
  const bool forSite = std::erase(names, "--site") > 0;
  for (const std::string& name : names) {
    // A name that doesn't begin with a number throws and ends the run with status 1, after the
    // albums before it are written.
    const Album album = name == "shell" ? shellAlbum() : levelAlbum(std::stoi(name));
    if (forSite) {
      printPagePictures(album, VURNA_SITE_FOLDER);
    } else {
      printSheets(album, VURNA_GALLERY_FOLDER);
      std::cout << VURNA_GALLERY_FOLDER << '/' << album.name << '\n';
    }
  }
  return 0;
} catch (const std::exception& error) {
  std::cerr << "gallery: " << error.what() << '\n';
  return 1;
}
