// Renders one score to a WAV file. scripts/compose runs it for the game's music and effects.
#include <exception>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "tools/composer/mix.h"
#include "tools/composer/score.h"
#include "tools/composer/wav.h"

int main(int argc, char** argv) {
  using namespace vurna::composer;
  if (argc != 3) {
    std::cerr << "usage: composer IN.score OUT.wav\n";
    return 2;
  }
  try {
    std::ifstream text(argv[1]);
    if (!text) throw std::runtime_error("cannot be read");
    writeWav(perform(readScore(text)), argv[2]);
  } catch (const std::exception& error) {
    std::cerr << argv[1] << ": " << error.what() << '\n';
    return 1;
  }
}
