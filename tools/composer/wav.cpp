// The RIFF header and the samples, little-endian on any machine.
#include "tools/composer/wav.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace vurna::composer {

// Frames hold one 16-bit sample from each of two channels, hence 4 bytes.
void writeWav(const Stereo& sound, const std::filesystem::path& path) {
  constexpr int frameBytes = 4;
  const std::size_t dataBytes = sound[0].size() * frameBytes;
  std::ofstream out(path, std::ios::binary);
  const auto put = [&out](std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i)));
  };
  out << "RIFF";
  // This size counts what follows it: 4 bytes of WAVE, 24 of the format chunk, 8 of the data
  // chunk's head, then the samples.
  put(36 + dataBytes, 4);
  out << "WAVEfmt ";
  put(16, 4);  // this chunk's size
  put(1, 2);   // PCM
  put(sound.size(), 2);
  put(sampleRate, 4);
  put(sampleRate * frameBytes, 4);
  put(frameBytes, 2);
  put(16, 2);  // bits a sample
  out << "data";
  put(dataBytes, 4);
  // Channels interleave within a frame. A negative sample keeps its low two bytes when made
  // unsigned, so -1 becomes -32767, written as 01 80.
  for (std::size_t i = 0; i < sound[0].size(); ++i)
    for (const Mono& channel : sound) put(std::lround(channel[i] * 32767), 2);
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace vurna::composer
