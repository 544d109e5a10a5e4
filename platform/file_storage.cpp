#include "platform/file_storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <variant>

namespace vurna {
namespace {

namespace fs = std::filesystem;

// Far more than the game ever writes, and little enough to read at once on the display thread.
constexpr std::size_t kLargestRecord = 4096;

[[noreturn]] void failWith(int error) { throw std::system_error(error, std::generic_category()); }

template <typename Result>
Result checked(Result result) {
  if (result < 0) failWith(errno);
  return result;
}

// An open file or folder. The standard streams can't wait for the disk.
class Descriptor {
 public:
  explicit Descriptor(int number) : number_(checked(number)) {}
  Descriptor(const fs::path& path, int flags)
      : Descriptor(::open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
  ~Descriptor() { ::close(number_); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int number() const { return number_; }

  void write(std::string_view text) const {
    while (!text.empty()) {
      const auto written = checked(::write(number_, text.data(), text.size()));
      text.remove_prefix(static_cast<std::size_t>(written));
    }
  }
  void sync() const { checked(::fsync(number_)); }

 private:
  int number_;
};

// A draft of its own, beside the record: made anew under a name that nobody else holds, so that
// neither a planted link nor another copy of the game can come between the writing and the
// renaming.
class Draft {
 public:
  explicit Draft(const fs::path& record) : path_(record.string() + ".new-XXXXXX") {
    std::string name = path_.string();
    file_.emplace(::mkostemp(name.data(), O_CLOEXEC));
    path_ = name;
  }
  ~Draft() {
    file_.reset();
    if (!placed_) ::unlink(path_.c_str());
  }
  Draft(const Draft&) = delete;
  Draft& operator=(const Draft&) = delete;

  void write(std::string_view text) const { file_->write(text); }
  // Puts the draft in the record's place, which rename() does at one stroke.
  void place(const fs::path& record) {
    file_->sync();
    checked(::rename(path_.c_str(), record.c_str()));
    placed_ = true;
  }

 private:
  fs::path path_;
  std::optional<Descriptor> file_;
  bool placed_ = false;
};

// One too large for an int becomes the nearest that fits.
std::optional<int> wholeNumber(const nlohmann::json& value) {
  if (!value.is_number()) return std::nullopt;
  const auto number = value.get<double>();
  if (!std::isfinite(number) || number != std::floor(number)) return std::nullopt;
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

// The fields, or why there are none.
using Reading = std::variant<Storage::Fields, std::string>;

Reading readText(const fs::path& file, std::string& text) {
  try {
    // Not blocking, since a pipe in the record's place would wait for a writer for ever.
    const Descriptor in(file, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    checked(::fstat(in.number(), &status));
    if (!S_ISREG(status.st_mode))
      return S_ISDIR(status.st_mode) ? "it is a folder" : "it is not a file";
    std::array<char, kLargestRecord + 1> buffer{};
    for (ssize_t got = 1; got > 0 && text.size() <= kLargestRecord;) {
      got = checked(::read(in.number(), buffer.data(), buffer.size()));
      text.append(buffer.data(), static_cast<std::size_t>(got));
    }
  } catch (const std::system_error& failure) {
    return failure.code().message();
  }
  if (text.size() > kLargestRecord) return "it is larger than any record the game writes";
  return Storage::Fields{};
}

// A field that holds anything but a whole number is left out; a record with fields, none of which
// is a whole number, is no record of the game's.
Reading parse(const fs::path& file) {
  std::string text;
  if (Reading failed = readText(file, text); std::holds_alternative<std::string>(failed)) {
    return failed;
  }
  const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return "it is not a record";
  Storage::Fields fields;
  for (const auto& [field, value] : json.items()) {
    if (const auto number = wholeNumber(value)) fields[field] = *number;
  }
  if (fields.empty() && !json.empty()) return "it holds no whole number";
  return fields;
}

}  // namespace

Storage::Fields FileStorage::read(const std::string& name) {
  const fs::path file = fileOf(name);
  if (struct stat status{}; ::lstat(file.c_str(), &status) != 0 && errno == ENOENT) return {};
  Reading reading = parse(file);
  if (auto* fields = std::get_if<Fields>(&reading)) return std::move(*fields);
  setAside(file, std::get<std::string>(reading));
  return {};
}

void FileStorage::write(const std::string& name, const Fields& fields) {
  const fs::path file = fileOf(name);
  try {
    fs::create_directories(folder_);
    Draft draft(file);
    draft.write(nlohmann::json(fields).dump() + "\n");
    draft.place(file);
    // The new name is safe only once the folder is on the disk too.
    Descriptor(folder_, O_RDONLY | O_DIRECTORY).sync();
  } catch (const std::system_error& failure) {
    log_.error("cannot save " + file.string() + ": " + failure.code().message());
  }
}

fs::path FileStorage::fileOf(const std::string& name) const { return folder_ / (name + ".json"); }

void FileStorage::setAside(const fs::path& file, const std::string& reason) {
  std::error_code failure;
  std::string aside = file.string() + ".damaged";
  for (int copy = 2; fs::exists(fs::symlink_status(aside, failure)); ++copy) {
    aside = file.string() + ".damaged-" + std::to_string(copy);
  }
  fs::rename(file, aside, failure);
  log_.error(
      "cannot read " + file.string() + ": " + reason +
      (failure ? "; nor can it be set aside: " + failure.message() : "; it is kept as " + aside));
}

}  // namespace vurna
