// Plays a level at random with many more seeds than the tests have time for.
#include <iostream>
#include <string>
#include <vector>

#include "tests/player/player.h"
#include "tests/player/random_play.h"

// Returns 0 if every seed won, 1 if some got stuck, and 2 for wrong arguments or another error.
int main(int argc, char** argv) try {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() != 3) {
    std::cerr << "usage: soak LEVEL FIRST_SEED LAST_SEED\n";
    return 2;
  }
  int passed = 0;
  int failed = 0;
  // Both ends count, so 5 to 9 plays five games. A range that runs backwards plays none.
  for (int seed = std::stoi(args[1]); seed <= std::stoi(args[2]); ++seed) {
    try {
      vurna::randomPlay(std::stoi(args[0]), static_cast<unsigned>(seed));
      ++passed;
    } catch (const vurna::Stuck& stuck) {
      // Being stuck fails just this seed; another exception ends the whole run.
      std::cout << stuck.what() << '\n';
      ++failed;
    }
  }
  std::cout << "level " << args[0] << ": " << passed << " seeds won, " << failed << " not\n";
  return failed == 0 ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << "soak: " << error.what() << '\n';
  return 2;
}
