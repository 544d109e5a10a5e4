/*
 * Loads SVG files on demand, checks them and finds what a "#id" refers to. open() reads a file
 * once, writes out its repeats, checks the result and indexes its ids; resolve() searches those
 * ids first and then the tables that sharedIds() builds from whole folders. The tables point into
 * the trees held in files_, so those trees must not be changed or moved after indexing. Along the
 * way inputs_ gathers the paths that the result depends on.
 */
#include "tools/compiler/sources.h"

#include "tools/compiler/repeats.h"
#include "tools/compiler/values.h"
#include "tools/compiler/xml.h"

namespace vurna::art {
namespace {

namespace fs = std::filesystem;

// Different spellings of a path must give one key in files_. Symbolic links are not followed.
fs::path normal(const fs::path& path) { return fs::absolute(path).lexically_normal(); }

void check(const Element& element, int depth) {
  if (element.tag == "feDropShadow") element.where.fail("feDropShadow cannot be rendered");
  if (element.tag == "style") element.where.fail("<style> is not supported: use attributes");
  checkMarks(element);
  if (element.has("c:light") && depth != 1) element.where.fail("a light must be a child of <svg>");
  for (const auto& [name, value] : element.attributes) {
    if (value.find("{n}") != value.npos || value.find("{v") != value.npos) {
      element.where.fail(name + "=\"" + value + "\" is not filled in by any repeat");
    }
  }
  // The renderer would draw the element as if it had no transform.
  transformOf(element);
  for (const Element& child : element.children) check(child, depth + 1);
}

void addIds(IdTable& ids, const Element& element) {
  if (element.has("id")) {
    // The first element with an id stays in the table; a later equal one is accepted and ignored.
    const auto [entry, isNew] = ids.emplace(element.get("id"), &element);
    // A repeat may copy a gradient or a clip path along with what uses it.
    if (!isNew && *entry->second != element) {
      element.where.fail("id \"" + entry->first + "\" is already used at " +
                         entry->second->where.text());
    }
  }
  for (const Element& child : element.children) addIds(ids, child);
}

// Only ids inside <defs> are shared with other files, whereas open() indexes the ids of the whole
// file.
void addDefinedIds(IdTable& ids, const Element& element) {
  if (element.tag == "defs") return addIds(ids, element);
  for (const Element& child : element.children) addDefinedIds(ids, child);
}

const Element* find(const IdTable& ids, std::string_view id) {
  const auto found = ids.find(id);
  return found == ids.end() ? nullptr : found->second;
}

}  // namespace

Sources::Sources(const fs::path& kitFolder) : kitFolder_(kitFolder) {}

const SourceFile& Sources::open(const fs::path& file) {
  // A std::map does not move its entries, so the returned reference stays valid when more files
  // are opened.
  const auto [entry, isNew] = files_.try_emplace(normal(file));
  auto& [path, source] = *entry;
  if (isNew) {
    inputs_.insert(path);
    // Repeats come first, so that check() sees the filled-in attributes and the transforms of the
    // copies.
    source.root = withRepeatsWrittenOut(readXml(path));
    check(source.root, 0);
    addIds(source.ids, source.root);
  }
  return source;
}

const Element& Sources::resolve(const Element& user, std::string_view reference) {
  const Element* target = nullptr;
  if (reference.starts_with('#')) {
    const std::string_view id = reference.substr(1);
    const fs::path& file = *user.where.file;
    // The lookup needs where.file to be the same normalised path that open() used as the key.
    target = find(files_.at(file).ids, id);
    if (!target) target = find(sharedIds(file.parent_path(), "props"), id);
    if (!target) target = find(sharedIds(kitFolder_, ""), id);
  }
  if (!target) user.where.fail("unknown reference \"" + std::string(reference) + "\"");
  return *target;
}

bool Sources::exists(const fs::path& file) {
  const bool found = fs::is_regular_file(file);
  // Records the file or its nearest existing ancestor. For a/b/c.svg where only a exists, that is
  // a, the folder that changes when b is created.
  fs::path witness = normal(file);
  while (!fs::exists(witness)) witness = witness.parent_path();
  inputs_.insert(witness);
  return found;
}

const IdTable& Sources::sharedIds(const fs::path& folder, const std::string& prefix) {
  // The prefix is part of the key, so one folder can have separate tables for its props and for
  // all its files.
  const auto [entry, isNew] = sharedIds_.try_emplace(folder / prefix);
  if (!isNew || !fs::is_directory(folder)) return entry->second;

  inputs_.insert(normal(folder));
  // Sorted, because the order of a directory listing is unspecified and would otherwise decide
  // which of two equal elements is kept and where a clash is reported.
  std::set<fs::path> files;
  for (const auto& item : fs::directory_iterator(folder)) {
    const fs::path& file = item.path();
    if (file.extension() == ".svg" && file.filename().string().starts_with(prefix)) {
      files.insert(file);
    }
  }
  for (const fs::path& file : files) addDefinedIds(entry->second, open(file).root);
  return entry->second;
}

}  // namespace vurna::art
