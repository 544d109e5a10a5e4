// What the writer and the reader of movie files agree on. A movie is a zip of three entries.
#pragma once

#include <cstdint>
#include <span>

namespace vurna::movie_format {

inline constexpr int kVersion = 1;

// JSON: the version, and the checksums of the other two entries by name.
inline constexpr const char* kManifestEntry = "manifest.json";
// CBOR: the symbols, pictures, library, sounds and font. Members at their defaults are left out.
inline constexpr const char* kTimelineEntry = "timeline.cbor";
// The WebP, Ogg and font files end to end. The timeline refers to each as [offset, size].
inline constexpr const char* kMediaEntry = "media.bin";

inline constexpr int kMaxPictureSide = 4096;
inline constexpr int kMaxFrames = 10000;

std::uint32_t checksum(std::span<const std::uint8_t> bytes);

}  // namespace vurna::movie_format
