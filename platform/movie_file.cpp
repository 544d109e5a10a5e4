/*
 * Turns a movie file into a Movie in steps that each rest on the one before. The archive's entries
 * are read, the version and checksums are compared with the manifest, the timeline is decoded from
 * CBOR, and a Reader builds pictures, then symbols, then the library and sounds. Pictures, sounds
 * and the font are copied out of the media entry by offset and size. Indexes, frames and sizes are
 * checked as they are read, and a failed check throws MovieError.
 */
#include "platform/movie_file.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/archive.h"
#include "platform/movie_format.h"

namespace vurna {
namespace {

using nlohmann::json;
namespace format = movie_format;

void require(bool condition, const char* subject) {
  if (!condition) throw MovieError(std::string("the movie has a bad ") + subject);
}

// Both bounds are allowed. A float such as 3.0 is refused, and an unsigned value too big for 64
// signed bits turns negative, which fails because callers give a least of 0 or 1.
std::int64_t readInteger(const json& value, std::int64_t least, std::int64_t most,
                         const char* subject) {
  require(value.is_number_integer(), subject);
  const auto number = value.get<std::int64_t>();
  require(least <= number && number <= most, subject);
  return number;
}

// With a count of 0 the range is 0 to -1, so any index is refused.
std::size_t readIndex(const json& value, std::size_t count) {
  return readInteger(value, 0, static_cast<std::int64_t>(count) - 1, "reference");
}

int readFrame(const json& value, int frameCount) {
  return static_cast<int>(readInteger(value, 1, frameCount, "frame"));
}

// Needs enumerators that run from 0 to `last` without gaps.
template <typename Enum>
Enum readEnum(const json& value, Enum last) {
  return static_cast<Enum>(readInteger(value, 0, static_cast<int>(last), "setting"));
}

double readNumber(const json& value) {
  const auto number = value.get<double>();
  // CBOR, unlike JSON text, can hold infinities and NaN.
  require(std::isfinite(number), "number");
  return number;
}

Rect readRect(const json& v) {
  return {readNumber(v.at(0)), readNumber(v.at(1)), readNumber(v.at(2)), readNumber(v.at(3))};
}

// Two numbers give x and y and leave the rest at their defaults. Otherwise the first eight are
// read in the order of Pose, and at() throws if there are fewer.
Pose readPose(const json& v) {
  const auto at = [&](std::size_t index) { return readNumber(v.at(index)); };
  if (v.size() == 2) return {at(0), at(1)};
  return {at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7)};
}

TextStyle readTextStyle(const json& v) {
  const TextStyle style{readNumber(v.at(0)),
                        static_cast<std::uint32_t>(readInteger(v.at(1), 0, 0xFFFFFF, "colour")),
                        readEnum(v.at(2), TextStyle::Anchor::End)};
  require(style.size > 0, "text size");
  return style;
}

// Null for a member that was left out, so the caller keeps the field's default.
const json* member(const json& object, const char* name) {
  const auto found = object.find(name);
  return found == object.end() ? nullptr : &*found;
}

// Good for one read() only, which moves the movie out. Keeps a reference to the media, which must
// outlive it.
class Reader {
 public:
  explicit Reader(const Bytes& media) : media_(media) {}

  Movie read(const json& timeline) {
    for (const json& picture : timeline.at("pictures")) pictures_.push_back(readPicture(picture));
    if (const json* font = member(timeline, "font")) movie_.font = share(*font);
    movie_.symbols.reserve(timeline.at("symbols").size());
    // While a symbol is read, the list holds only those before it: symbol 5 may place 0 to 4, and
    // symbol 0 nothing.
    for (const json& symbol : timeline.at("symbols")) movie_.symbols.push_back(readSymbol(symbol));
    require(!movie_.symbols.empty(), "root");
    for (const auto& [name, index] : timeline.at("library").items()) {
      movie_.library[name] = readIndex(index, movie_.symbols.size());
    }
    for (const auto& [id, span] : timeline.at("sounds").items()) movie_.sounds[id] = share(span);
    return std::move(movie_);
  }

 private:
  Bytes readMedia(const json& span) const {
    const auto offset = readInteger(span.at(0), 0, std::ssize(media_), "offset");
    // Bounded by what is left after the offset, so the sum can't pass the end: of 100 bytes,
    // offset 90 leaves at most 10.
    const auto size = readInteger(span.at(1), 0, std::ssize(media_) - offset, "size");
    return {media_.begin() + offset, media_.begin() + offset + size};
  }

  std::shared_ptr<const Bytes> share(const json& span) const {
    return std::make_shared<const Bytes>(readMedia(span));
  }

  std::shared_ptr<const Picture> readPicture(const json& data) const {
    const auto side = [&](const char* name) {
      return static_cast<int>(readInteger(data.at(name), 1, format::kMaxPictureSide, "picture"));
    };
    Picture picture{side("width"), side("height"), data.value("opaque", false)};
    // Rounds up, as the last strip may be short: 128 rows make 1 strip, 129 make 2 and 300 make 3.
    const int stripCount = (picture.height - 1) / Picture::kStripHeight + 1;
    require(std::ssize(data.at("strips")) == stripCount, "picture");
    for (const json& strip : data.at("strips")) picture.strips.push_back(readMedia(strip));
    return std::make_shared<const Picture>(std::move(picture));
  }

  // Only symbols that are already read can be placed, so none can contain itself.
  Placement readPlacement(const json& data, int frameCount) const {
    Placement child{.name = data.value("name", ""),
                    .symbol = readIndex(data.at("symbol"), movie_.symbols.size()),
                    .visible = !data.contains("hidden")};
    // A flat list of first and last frames: [1, 5, 9, 9] stands for frames 1 to 5 and frame 9. An
    // odd length makes at() throw.
    const json& frames = data.at("frames");
    for (std::size_t i = 0; i < frames.size(); i += 2) {
      const FrameRange range{readFrame(frames.at(i), frameCount),
                             readFrame(frames.at(i + 1), frameCount)};
      require(range.first <= range.last, "frame");
      child.frames.push_back(range);
    }
    if (const json* poses = member(data, "poses")) {
      require(poses->size() == 1 || std::ssize(*poses) == frameCount, "number of poses");
      // Drops the default pose, which would otherwise come first and shift the others by a frame.
      child.poses.clear();
      for (const json& pose : *poses) child.poses.push_back(readPose(pose));
    }
    return child;
  }

  // The frame count comes first, because labels and children are checked against it.
  void readTimeline(const json& data, Symbol& symbol) const {
    if (const json* count = member(data, "frames")) {
      symbol.frameCount = readFrame(*count, format::kMaxFrames);
    }
    if (const json* play = member(data, "play"))
      symbol.playback = readEnum(*play, Playback::Follow);
    if (const json* labels = member(data, "labels")) {
      for (const auto& [name, frame] : labels->items()) {
        symbol.labels[name] = readFrame(frame, symbol.frameCount);
      }
    }
    if (const json* children = member(data, "children")) {
      for (const json& child : *children) {
        symbol.children.push_back(readPlacement(child, symbol.frameCount));
      }
    }
  }

  Symbol readSymbol(const json& data) const {
    Symbol symbol{.className = data.value("class", ""),
                  .solid = data.contains("solid"),
                  .additive = data.contains("additive")};
    readTimeline(data, symbol);
    if (const json* picture = member(data, "picture")) {
      symbol.picture = pictures_[readIndex(*picture, pictures_.size())];
      symbol.pictureArea = readRect(data.at("area"));
    }
    if (const json* text = member(data, "text")) symbol.textStyle = readTextStyle(*text);
    if (const json* hit = member(data, "hit")) symbol.hitArea = readRect(*hit);
    if (const json* mask = member(data, "mask")) symbol.mask = readRect(*mask);
    return symbol;
  }

  const Bytes& media_;
  std::vector<std::shared_ptr<const Picture>> pictures_;
  Movie movie_;
};

// PhysicsFS doesn't check the zip's own checksums.
void verify(const std::map<std::string, Bytes>& entries) {
  const json manifest = json::parse(entries.at(format::kManifestEntry));
  // Comes first, so that a movie of another version isn't reported as damaged.
  if (manifest.at("version") != format::kVersion)
    throw MovieError("the movie is of another version");
  for (const char* name : {format::kTimelineEntry, format::kMediaEntry}) {
    if (manifest.at(name) != format::checksum(entries.at(name))) {
      throw MovieError(std::string(name) + " is damaged");
    }
  }
}

}  // namespace

std::shared_ptr<const Movie> loadMovie(const std::filesystem::path& file) {
  const auto entries =
      readArchive(file, {format::kManifestEntry, format::kTimelineEntry, format::kMediaEntry});
  try {
    verify(entries);
    const json timeline = json::from_cbor(entries.at(format::kTimelineEntry));
    return std::make_shared<const Movie>(Reader(entries.at(format::kMediaEntry)).read(timeline));
  } catch (const json::exception&) {
    // Only the JSON library's errors are reworded here; a MovieError from a check keeps its own
    // reason.
    throw MovieError("the movie is malformed");
  }
}

}  // namespace vurna
