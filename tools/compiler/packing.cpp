// Writes a movie in the form that platform/movie_format.h describes.
#include <zip.h>

#include <nlohmann/json.hpp>

#include "platform/movie_format.h"
#include "tools/compiler/compiler.h"

namespace vurna {
namespace {

using nlohmann::json;
namespace format = movie_format;

// A fixed date (in 2001), so that the same art gives the same file.
constexpr std::time_t kEntryTime = 1'000'000'000;

json packRect(const Rect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

// The length of the array tells the two forms apart: two numbers for a pose that differs from the
// default in position at most, otherwise all eight in this order.
json packPose(const Pose& p) {
  if (p == Pose{p.x, p.y}) return {p.x, p.y};
  return {p.x, p.y, p.scaleX, p.scaleY, p.rotation, p.skewX, p.skewY, p.alpha};
}

// Name, hidden and poses are left out when they hold their defaults, so a reader has to supply the
// same ones. Frame ranges are flattened into pairs: 1 to 5 and 9 to 12 become [1, 5, 9, 12].
json packPlacement(const Placement& child) {
  json data{{"symbol", child.symbol}, {"frames", json::array()}};
  if (!child.name.empty()) data["name"] = child.name;
  if (!child.visible) data["hidden"] = true;
  for (const auto [first, last] : child.frames) {
    data["frames"].push_back(first);
    data["frames"].push_back(last);
  }
  if (child.poses != Placement{}.poses) {
    for (const Pose& pose : child.poses) data["poses"].push_back(packPose(pose));
  }
  return data;
}

// Builds the timeline and, alongside it, one run of bytes with all media. The timeline refers to
// media by offset and size, so the two belong together and media() is complete only after pack.
class Packer {
 public:
  json pack(const Movie& movie) {
    json timeline{
        {"symbols", json::array()}, {"library", movie.library}, {"sounds", json::object()}};
    for (const Symbol& symbol : movie.symbols) timeline["symbols"].push_back(packSymbol(symbol));
    // Has to follow the symbols, because packing them is what fills pictures_.
    timeline["pictures"] = pictures_;
    for (const auto& [id, sound] : movie.sounds) timeline["sounds"][id] = addMedia(*sound);
    if (movie.font) timeline["font"] = addMedia(*movie.font);
    return timeline;
  }

  const Bytes& media() const { return media_; }

 private:
  // Returns where the file starts and how long it is. With 100 bytes already there, a file of 40
  // gives [100, 40].
  json addMedia(const Bytes& file) {
    media_.insert(media_.end(), file.begin(), file.end());
    return {media_.size() - file.size(), file.size()};
  }

  std::size_t addPicture(const Picture& picture) {
    // Pictures are told apart by address, so symbols that share one picture object share one
    // entry. The index is the size before the entry is added: the first picture gets 0, the next
    // 1.
    const auto [entry, isNew] = pictureIndex_.emplace(&picture, pictures_.size());
    if (isNew) {
      json data{{"width", picture.width}, {"height", picture.height}, {"strips", json::array()}};
      if (picture.opaque) data["opaque"] = true;
      for (const Bytes& strip : picture.strips) data["strips"].push_back(addMedia(strip));
      pictures_.push_back(std::move(data));
    }
    return entry->second;
  }

  // Writes only what differs from the default; a symbol without children has no "children" key at
  // all, since the first push_back creates it.
  json packSymbol(const Symbol& symbol) {
    json data = json::object();
    if (!symbol.className.empty()) data["class"] = symbol.className;
    if (symbol.frameCount != 1) data["frames"] = symbol.frameCount;
    if (symbol.playback != Playback::Hold) data["play"] = symbol.playback;
    if (!symbol.labels.empty()) data["labels"] = symbol.labels;
    for (const Placement& child : symbol.children) data["children"].push_back(packPlacement(child));
    if (symbol.picture) {
      data["picture"] = addPicture(*symbol.picture);
      // The area stays with the symbol and not with the picture, so one picture can be shown at
      // several places and sizes.
      data["area"] = packRect(symbol.pictureArea);
    }
    if (const auto& text = symbol.textStyle)
      data["text"] = {text->size, text->colour, text->anchor};
    if (symbol.hitArea) data["hit"] = packRect(*symbol.hitArea);
    if (symbol.mask) data["mask"] = packRect(*symbol.mask);
    if (symbol.solid) data["solid"] = true;
    if (symbol.additive) data["additive"] = true;
    return data;
  }

  Bytes media_;
  json pictures_ = json::array();
  std::map<const Picture*, std::size_t> pictureIndex_;
};

// Entries are stored as they are: the media are compressed already, and loading must be quick.
bool addEntry(zip_t* archive, const char* name, const Bytes& content) {
  // The 0 leaves the buffer with the caller. libzip reads it as late as zip_close, so the content
  // must live until then.
  zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
  const zip_int64_t index = source ? zip_file_add(archive, name, source, 0) : -1;
  // A source belongs to the archive once it has been added; only after a failed add must it be
  // freed here.
  if (index < 0) zip_source_free(source);
  return index >= 0 && zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0 &&
         zip_file_set_mtime(archive, index, kEntryTime, 0) == 0;
}

}  // namespace

void writeMovie(const Movie& movie, const std::filesystem::path& file) {
  Packer packer;
  // Packing comes first, as the checksum of the media below needs all of them in place.
  const Bytes timeline = json::to_cbor(packer.pack(movie));
  const std::string checksums = json{{"version", format::kVersion},
                                     {format::kTimelineEntry, format::checksum(timeline)},
                                     {format::kMediaEntry, format::checksum(packer.media())}}
                                    .dump();
  const Bytes manifest(checksums.begin(), checksums.end());

  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  // libzip writes beside the file, and renames when the archive is closed.
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  // The chain stops at the first failure. A zip_close that succeeds also frees the archive, while
  // one that fails leaves it to zip_discard below, which drops the changes without writing them.
  if (archive && addEntry(archive, format::kManifestEntry, manifest) &&
      addEntry(archive, format::kTimelineEntry, timeline) &&
      addEntry(archive, format::kMediaEntry, packer.media()) && zip_close(archive) == 0) {
    return;
  }
  if (archive) zip_discard(archive);
  throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace vurna
