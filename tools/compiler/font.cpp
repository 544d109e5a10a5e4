/*
 * Subsets a font with HarfBuzz: the bytes pass through a blob, a face and a subset face to a new
 * blob, which is copied out. Each HarfBuzz object is held by owned, which throws on null and
 * destroys it at the end.
 */
#include "tools/compiler/font.h"

#include <hb-subset.h>

#include <memory>
#include <stdexcept>

namespace vurna::art {
namespace {

template <typename T>
std::unique_ptr<T, void (*)(T*)> owned(T* object, void (*destroy)(T*)) {
  if (object == nullptr) throw std::runtime_error("the font cannot be read");
  return {object, destroy};
}

}  // namespace

Bytes asciiSubset(const Bytes& font) {
  // The blob points at font's bytes instead of copying them, so font must outlive it.
  const auto file = owned(hb_blob_create(reinterpret_cast<const char*>(font.data()), font.size(),
                                         HB_MEMORY_MODE_READONLY, nullptr, nullptr),
                          hb_blob_destroy);
  const auto face = owned(hb_face_create(file.get(), 0), hb_face_destroy);
  const auto wanted = owned(hb_subset_input_create_or_fail(), hb_subset_input_destroy);
  // Space to tilde is 32 to 126, the 95 printable ASCII characters.
  hb_set_add_range(hb_subset_input_unicode_set(wanted.get()), ' ', '~');
  const auto subset = owned(hb_subset_or_fail(face.get(), wanted.get()), hb_face_destroy);
  const auto result = owned(hb_face_reference_blob(subset.get()), hb_blob_destroy);
  unsigned size = 0;
  const char* data = hb_blob_get_data(result.get(), &size);
  return {data, data + size};
}

}  // namespace vurna::art
