/*
 * Computes with zlib the CRC-32 that is compared with a movie's manifest.
 */
#include "platform/movie_format.h"

#include <zlib.h>

namespace vurna::movie_format {

std::uint32_t checksum(std::span<const std::uint8_t> bytes) {
  return static_cast<std::uint32_t>(crc32_z(0, bytes.data(), bytes.size()));
}

}  // namespace vurna::movie_format
