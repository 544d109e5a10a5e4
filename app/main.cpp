// The program: the game, joined to a window and to this device's services.
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>

#include "app/game.h"
#include "app/settings.h"
#include "platform/ad_stand_in.h"
#include "platform/clip.h"
#include "platform/file_storage.h"
#include "platform/movie_file.h"
#include "platform/sdl/event_loop.h"
#include "platform/sdl/speakers.h"
#include "platform/sdl/system.h"
#include "platform/sdl/window.h"

namespace vurna {
namespace {

constexpr const char* kTitle = "Vurna Dravelon";
constexpr const char* kProgramName = "vurna-dravelon";

// Beside the executable in a build folder, under share/ once installed.
std::filesystem::path dataFolder() {
  const std::filesystem::path beside = executableFolder();
  // With the program in /opt/bin this gives /opt/share/vurna-dravelon.
  const std::filesystem::path installed = (beside / "../share" / kProgramName).lexically_normal();
  // A movies folder beside the program wins. If neither place exists the result is still the
  // program's own folder, and loading fails later with a path that can be shown.
  return !exists(beside / "movies") && exists(installed) ? installed : beside;
}

std::unique_ptr<Ads> makeAds(Stage& stage, const std::filesystem::path& movies) {
  if (!settings::kAdStandIn) return std::make_unique<UnsupportedAds>();
  // Loads the shell's movie separately from the game, so this can throw MovieError before the game
  // is built.
  return std::make_unique<AdStandIn>(stage, loadMovie(shellMovieFile(movies)));
}

std::unique_ptr<Push> makePush(Stage& stage) {
  if (!settings::kAdStandIn) return std::make_unique<UnsupportedPush>();
  return std::make_unique<PushStandIn>(stage);
}

// The first picture of the movie's library class "icon".
std::shared_ptr<const Picture> iconOf(const Movie& movie) {
  const auto entry = movie.library.find("icon");
  if (entry == movie.library.end()) return nullptr;
  // Goes down through first children until a symbol has none. The library holds indexes into
  // symbols, not the symbols themselves.
  const Symbol* symbol = &movie.symbols[entry->second];
  while (!symbol->children.empty()) symbol = &movie.symbols[symbol->children.front().symbol];
  return symbol->picture;
}

// Locals are destroyed in reverse order, so the game must come after the stage, ads, push and
// other services it is given. Returns when the event loop ends.
void play(const std::filesystem::path& data, Log& log) {
  Speakers speakers(log);
  SystemBrowser browser(settings::kSiteAddress, data / "site", log);
  FileStorage storage(userFolder(kProgramName, log), log);
  Stage stage(speakers);
  const auto ads = makeAds(stage, data / "movies");
  const auto push = makePush(stage);
  const Game game(stage, {browser, log, storage, *ads, *push}, data / "movies");

  Window window(kTitle);
  // The game's constructor has already loaded the shell's movie, so its icon can be read here. A
  // movie without an icon leaves the window's own.
  if (const auto icon = iconOf(game.shell().movie())) window.setIcon(icon);
  window.draw(displayList(stage));
  speakers.open();
  runEventLoop(stage, window, [&] { return ads->banner(); });
}

}  // namespace
}  // namespace vurna

int main() {
  vurna::ConsoleLog log;
  // Declared outside the try block so that the handlers can name the movie's path.
  std::filesystem::path data;
  try {
    data = vurna::dataFolder();
    vurna::play(data, log);
    return EXIT_SUCCESS;
  } catch (const vurna::MovieError& error) {
    log.error("cannot load " + vurna::shellMovieFile(data / "movies").string() + ": " +
              error.what());
  } catch (const vurna::ArtError& error) {
    // A level's is handled by the level's loader, so this is the shell's own.
    log.error("cannot load " + vurna::shellMovieFile(data / "movies").string() +
              ": the movie lacks what its code needs: " + error.what());
  } catch (const std::exception& error) {
    // Must stay the last handler, since the first one that matches is taken.
    log.error(error.what());
  }
  return EXIT_FAILURE;
}
