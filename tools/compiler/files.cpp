/*
 * Reads and writes whole files, and turns a failed read or write into an exception that names the
 * file.
 */
#include "tools/compiler/files.h"

#include <fstream>
#include <random>
#include <stdexcept>

namespace vurna::art {

Bytes readFile(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  Bytes content(error ? 0 : size);
  std::ifstream in(file, std::ios::binary);
  // An empty file reads zero bytes and succeeds; one that shrinks after its size was taken comes
  // up short and fails below.
  in.read(reinterpret_cast<char*>(content.data()), std::ssize(content));
  if (error || !in) throw std::runtime_error(file.string() + ": cannot be read");
  return content;
}

void replaceFile(const std::filesystem::path& file, std::span<const std::uint8_t> content) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::filesystem::path draft = file;
  // Random, so that two processes writing the same file do not share a draft.
  draft += ".part" + std::to_string(std::random_device{}());
  std::ofstream out(draft, std::ios::binary);
  out.write(reinterpret_cast<const char*>(content.data()), std::ssize(content));
  // Closing flushes, so a full disk shows in the stream before the rename puts the draft in place.
  out.close();
  std::error_code error;
  if (out) std::filesystem::rename(draft, file, error);
  if (!out || error) {
    std::filesystem::remove(draft, error);
    throw std::runtime_error(file.string() + ": cannot be written");
  }
}

}  // namespace vurna::art
