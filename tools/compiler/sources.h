// The SVG files of one compilation, each read once, and the ids that each of them can see.
#pragma once

#include <set>

#include "tools/compiler/element.h"

namespace vurna::art {

using IdTable = std::map<std::string, const Element*, std::less<>>;

struct SourceFile {
  // Checked, and with its repeats written out.
  Element root;
  IdTable ids;
};

class Sources {
 public:
  explicit Sources(const std::filesystem::path& kitFolder);

  const SourceFile& open(const std::filesystem::path& file);
  // What "#id" means where `user` was written: in that file, its folder's props, or the kit.
  const Element& resolve(const Element& user, std::string_view reference);
  // Whether the file is there. The compilation now depends on the answer.
  bool exists(const std::filesystem::path& file);

  std::vector<std::filesystem::path> inputs() const { return {inputs_.begin(), inputs_.end()}; }

 private:
  // The <defs> of the folder's SVG files whose names start with the prefix.
  const IdTable& sharedIds(const std::filesystem::path& folder, const std::string& prefix);

  std::filesystem::path kitFolder_;
  std::map<std::filesystem::path, SourceFile> files_;
  std::map<std::filesystem::path, IdTable> sharedIds_;
  std::set<std::filesystem::path> inputs_;
};

}  // namespace vurna::art
