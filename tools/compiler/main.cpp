// The command line of the movie compiler.
#include <fstream>
#include <iostream>

#include "tools/compiler/compiler.h"
#include "tools/compiler/preview.h"

namespace vurna {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: movie-compiler MOVIE.svg OUT.vmov [--depfile FILE]\n"
    "       movie-compiler --preview FILE.svg OUT.png [NAME=FRAME ...] [--show] [--hits]\n"
    "both take --kit FOLDER, --cache FOLDER and --font FILE";

// parse leaves exactly two files here: the SVG to read and the file to write.
struct Command {
  std::vector<fs::path> files;
  fs::path depfile;
  bool isPreview = false;
  // Built-in defaults, which the command line may override.
  CompileOptions compile{VURNA_KIT, VURNA_ART_CACHE, VURNA_FONT};
  PreviewOptions preview;
};

Command parse(const std::vector<std::string>& words) {
  Command command;
  bool kitGiven = false;
  // Both maps point into command, so the loop fills it through them.
  const std::map<std::string, bool*> flags{{"--preview", &command.isPreview},
                                           {"--show", &command.preview.showHidden},
                                           {"--hits", &command.preview.outlineHits}};
  const std::map<std::string, fs::path*> paths{{"--kit", &command.compile.kitFolder},
                                               {"--cache", &command.compile.cacheFolder},
                                               {"--font", &command.compile.fontFile},
                                               {"--depfile", &command.depfile}};
  // A path option as the last word has no value, and falls through to the usage message.
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    const auto equals = word.find('=');
    if (flags.contains(word)) {
      *flags.at(word) = true;
    } else if (paths.contains(word) && i + 1 < words.size()) {
      *paths.at(word) = words[++i];
      kitGiven = kitGiven || word == "--kit";
    } else if (command.files.size() < 2 && !word.starts_with("--")) {
      // The first two free words are the files, even with an = in them, so NAME=FRAME counts only
      // after both.
      command.files.emplace_back(word);
    } else if (equals != word.npos && equals > 0) {
      command.preview.frames[word.substr(0, equals)] = word.substr(equals + 1);
    } else {
      throw std::runtime_error(kUsage);
    }
  }
  if (command.files.size() != 2) throw std::runtime_error(kUsage);

  // For art/hero/hero.svg this is art/kit. If that folder exists it replaces the built-in one, but
  // never one given by --kit.
  const fs::path kitBeside = fs::absolute(command.files[0]).parent_path() / ".." / "kit";
  if (!kitGiven && fs::is_directory(kitBeside)) command.compile.kitFolder = kitBeside;
  command.compile.fragment = command.isPreview;
  return command;
}

std::string escapedForMake(const fs::path& path) {
  std::string text;
  for (char c : path.string()) {
    if (c == ' ' || c == '#') text += '\\';
    if (c == '$') text += '$';
    text += c;
  }
  return text;
}

void writeDepfile(const fs::path& file, const fs::path& output,
                  const std::vector<fs::path>& inputs) {
  std::ofstream out(file);
  out << escapedForMake(output) << ":";
  for (const fs::path& input : inputs) out << " \\\n  " << escapedForMake(input);
  // endl flushes, so that a failed write shows in the stream now.
  if (!(out << std::endl)) throw std::runtime_error(file.string() + ": cannot be written");
}

void run(const Command& command) {
  const Compilation compilation = compile(command.files[0], command.compile);
  const fs::path& output = command.files[1];
  if (command.isPreview) return writePreview(compilation, command.preview, output);
  writeMovie(compilation.movie, output);
  // Written last, so a failed compilation leaves no new list of inputs. A preview has returned by
  // now and writes none.
  if (!command.depfile.empty()) writeDepfile(command.depfile, output, compilation.inputs);
}

}  // namespace
}  // namespace vurna

int main(int argc, char** argv) {
  try {
    vurna::run(vurna::parse({argv + 1, argv + argc}));
    return 0;
  } catch (const std::exception& error) {
    // Mistakes in the art, wrong usage and failed reads or writes end here, with a message and
    // exit code 1.
    std::cerr << error.what() << '\n';
    return 1;
  }
}
