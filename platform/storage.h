// Small named records that survive between runs.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace vurna {

class Storage {
 public:
  using Fields = std::map<std::string, int>;

  virtual ~Storage() = default;
  // No fields for a record that was never written, or that can't be read.
  virtual Fields read(const std::string& name) = 0;
  // All or nothing: a write that fails leaves the record as it was.
  virtual void write(const std::string& name, const Fields& fields) = 0;
};

// An open record. What is set reaches the storage with the next flush.
class Record {
 public:
  Record(Storage& storage, std::string name)
      : storage_(storage), name_(std::move(name)), fields_(storage.read(name_)) {}

  std::optional<int> get(const std::string& field) const {
    const auto found = fields_.find(field);
    return found == fields_.end() ? std::nullopt : std::optional(found->second);
  }
  void set(const std::string& field, int value) { fields_[field] = value; }
  void flush() { storage_.write(name_, fields_); }

 private:
  Storage& storage_;
  std::string name_;
  Storage::Fields fields_;
};

}  // namespace vurna
