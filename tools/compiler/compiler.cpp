/*
 * Compiles an SVG movie in stages: its sources are expanded into one tree, the tree becomes
 * symbols, leaves and drawings, and the drawings become the pictures of the leaves. Leaves and
 * pictures are matched by position, so their order must stay the same between the stages. Sounds
 * and the font are added at the end.
 */
#include "tools/compiler/compiler.h"

#include "tools/compiler/expansion.h"
#include "tools/compiler/files.h"
#include "tools/compiler/font.h"
#include "tools/compiler/pictures.h"
#include "tools/compiler/sources.h"
#include "tools/compiler/symbols.h"
#include "tools/compiler/values.h"

namespace vurna {
namespace {

// Gives the leaves their pictures, and takes out those in which nothing turned out to show.
void fillLeaves(Movie& movie, const std::vector<art::Leaf>& leaves,
                const std::vector<art::PlacedPicture>& pictures) {
  std::vector<bool> blank(movie.symbols.size());
  for (std::size_t i = 0; i < leaves.size(); ++i) {
    Symbol& symbol = movie.symbols[leaves[i].symbol];
    symbol.picture = pictures[i].picture;
    symbol.pictureArea = pictures[i].area;
    // Makes the area relative to the leaf's origin: an x of 20 with the origin at 30 becomes -10.
    symbol.pictureArea.x -= leaves[i].origin.x;
    symbol.pictureArea.y -= leaves[i].origin.y;
    blank[leaves[i].symbol] = !symbol.picture;
  }

  std::vector<Symbol> kept;
  std::vector<std::size_t> newIndex;
  for (Symbol& symbol : movie.symbols) {
    // newIndex grows by one in each round, blank or not, so its size is the old index of this
    // symbol.
    const bool isBlank = blank[newIndex.size()];
    newIndex.push_back(kept.size());
    if (isBlank) continue;
    std::erase_if(symbol.children, [&](const Placement& child) { return blank[child.symbol]; });
    // Needs children to stand before their parents in the list, or their new index isn't known
    // yet. If symbol 1 of 0, 1 and 2 is blank, newIndex becomes 0, 1, 1.
    for (Placement& child : symbol.children) child.symbol = newIndex[child.symbol];
    kept.push_back(std::move(symbol));
  }
  movie.symbols = std::move(kept);
  for (auto& [name, index] : movie.library) index = newIndex[index];
}

bool hasTextFields(const Movie& movie) {
  return std::ranges::any_of(movie.symbols,
                             [](const Symbol& symbol) { return symbol.textStyle.has_value(); });
}

}  // namespace

Compilation compile(const std::filesystem::path& movieSvg, const CompileOptions& options) {
  art::Sources sources(options.kitFolder);
  const art::Expansion expansion = art::expand(sources, movieSvg);
  auto [movie, leaves, drawings] = art::buildSymbols(sources, expansion.root, options.fragment);
  fillLeaves(movie, leaves, art::makePictures(std::move(drawings), options.cacheFolder));

  for (const auto& [id, file] : expansion.sounds) {
    movie.sounds[id] = std::make_shared<const Bytes>(art::readFile(file));
  }
  // Without a text field the font file isn't even read, so it needn't exist.
  if (hasTextFields(movie)) {
    movie.font = std::make_shared<const Bytes>(art::asciiSubset(art::readFile(options.fontFile)));
  }
  return {std::move(movie), art::viewBoxOf(sources.open(movieSvg).root), sources.inputs()};
}

Movie compileMovie(const std::filesystem::path& movieSvg, const CompileOptions& options) {
  return compile(movieSvg, options).movie;
}

}  // namespace vurna
