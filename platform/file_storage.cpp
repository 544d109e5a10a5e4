#include "platform/file_storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <system_error>

namespace vurna {
namespace {

namespace fs = std::filesystem;

// An open file or folder. The standard streams can't wait for the disk.
class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags)
      : number_(checked(::open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR))) {}
  ~Descriptor() { ::close(number_); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  void write(std::string_view text) const {
    while (!text.empty()) {
      const auto written = checked(::write(number_, text.data(), text.size()));
      text.remove_prefix(static_cast<std::size_t>(written));
    }
  }
  void sync() const { checked(::fsync(number_)); }

 private:
  template <typename Result>
  static Result checked(Result result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
  }

  int number_;
};

// One too large for an int becomes the nearest that fits.
std::optional<int> wholeNumber(const nlohmann::json& value) {
  if (!value.is_number()) return std::nullopt;
  const auto number = value.get<double>();
  if (number != std::floor(number)) return std::nullopt;
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

std::optional<Storage::Fields> parse(const fs::path& file) {
  std::error_code ignored;
  if (!fs::is_regular_file(file, ignored)) return std::nullopt;
  std::string text;
  std::ifstream stream(file);
  for (char c = 0; stream.get(c);) text += c;

  const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return std::nullopt;
  Storage::Fields fields;
  for (const auto& [field, value] : json.items()) {
    const auto number = wholeNumber(value);
    if (!number) return std::nullopt;
    fields[field] = *number;
  }
  return fields;
}

}  // namespace

Storage::Fields FileStorage::read(const std::string& name) {
  const fs::path file = fileOf(name);
  std::error_code ignored;
  if (fs::status(file, ignored).type() == fs::file_type::not_found) return {};
  if (const auto fields = parse(file)) return *fields;
  setAside(file);
  return {};
}

void FileStorage::write(const std::string& name, const Fields& fields) {
  const fs::path file = fileOf(name);
  const fs::path draft = file.string() + ".new";
  try {
    fs::create_directories(folder_);
    const Descriptor out(draft, O_WRONLY | O_CREAT | O_TRUNC);
    out.write(nlohmann::json(fields).dump() + "\n");
    out.sync();
    fs::rename(draft, file);
    // The new name is safe only once the folder is on the disk too.
    Descriptor(folder_, O_RDONLY | O_DIRECTORY).sync();
  } catch (const std::system_error& failure) {
    log_.error("cannot save " + file.string() + ": " + failure.code().message());
    std::error_code ignored;
    fs::remove(draft, ignored);
  }
}

fs::path FileStorage::fileOf(const std::string& name) const { return folder_ / (name + ".json"); }

void FileStorage::setAside(const fs::path& file) {
  std::error_code failure;
  std::string aside = file.string() + ".damaged";
  for (int copy = 2; fs::exists(aside, failure); ++copy) {
    aside = file.string() + ".damaged-" + std::to_string(copy);
  }
  fs::rename(file, aside, failure);
  log_.error("cannot read " + file.string() +
             (failure ? ", nor set it aside: " + failure.message() : "; it is kept as " + aside));
}

}  // namespace vurna
