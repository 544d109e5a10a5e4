/*
 * Names each result after the SHA-1 of its recipe, so a changed recipe leads to another file and
 * older results needn't be cleared.
 */
#include "tools/compiler/cache.h"

#include <glib.h>

#include "tools/compiler/files.h"

namespace vurna::art {
namespace {

// Raise it whenever the same art should give other pixels.
constexpr std::string_view kVersion = "4";

}  // namespace

std::string digestOf(std::string_view text) {
  const std::unique_ptr<gchar, decltype(&g_free)> digest(
      g_compute_checksum_for_string(G_CHECKSUM_SHA1, text.data(), std::ssize(text)), g_free);
  return digest.get();
}

nlohmann::json Cache::get(const std::string& recipe,
                          const std::function<nlohmann::json()>& make) const {
  if (folder_.empty()) return make();
  const std::string digest = digestOf(std::string(kVersion) + " " + recipe);
  // A digest that starts with ab12 goes into folder ab, under a name starting with 12.
  const std::filesystem::path file = folder_ / digest.substr(0, 2) / digest.substr(2);
  if (std::filesystem::exists(file)) {
    auto kept = nlohmann::json::from_cbor(readFile(file), true, /*allow_exceptions=*/false);
    // A file that can't be parsed counts as missing and is replaced below.
    if (!kept.is_discarded()) return kept;
  }
  nlohmann::json made = make();
  replaceFile(file, nlohmann::json::to_cbor(made));
  return made;
}

}  // namespace vurna::art
