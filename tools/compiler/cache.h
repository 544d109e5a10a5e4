// Keeps the results of slow work in files that are named after what they were made from.
#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace vurna::art {

std::string digestOf(std::string_view text);

class Cache {
 public:
  // Keeps nothing if the folder is empty.
  explicit Cache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // What was kept for this recipe, or else what `make` returns. Safe among threads and processes.
  nlohmann::json get(const std::string& recipe, const std::function<nlohmann::json()>& make) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace vurna::art
