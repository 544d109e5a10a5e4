/*
 * Writes log lines to the console streams, opens pages in the browser and finds the folders of the
 * program and its user. A page's address comes from urlOf(), which either extends the site's
 * address or turns a local file into a URL through fileUrl(). userFolder() follows dataHome() on
 * desktop Unix and asks SDL elsewhere.
 */
#include "platform/sdl/system.h"

#include <iostream>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/sdl/handles.h"

#if defined(__unix__) && !defined(__ANDROID__) && !defined(__APPLE__)
#include <pwd.h>
#include <unistd.h>
#endif

namespace vurna {
namespace {

using Text = sdl::Handle<char, SDL_free>;

std::string fileUrl(const std::filesystem::path& file) {
  constexpr std::string_view kPlainMarks = "/-._~";
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string url = "file://";
  for (const char letter : file.generic_string()) {
    // A plain char may be negative, which would spoil the comparison and the two hex digits.
    const auto byte = static_cast<unsigned char>(letter);
    if ((byte < 0x80 && SDL_isalnum(byte) != 0) ||
        kPlainMarks.find(letter) != std::string_view::npos) {
      url += letter;
    } else {
      // A space is byte 32, so 32 / 16 = 2 and 32 % 16 = 0 give "%20".
      url += {'%', kHex[byte / 16], kHex[byte % 16]};
    }
  }
  return url;
}

}  // namespace

void ConsoleLog::trace([[maybe_unused]] const std::string& line) {
#ifndef NDEBUG
  std::clog << line << '\n';
#endif
}

void ConsoleLog::error(const std::string& line) { std::cerr << line + '\n'; }

SystemBrowser::SystemBrowser(std::string siteAddress, std::filesystem::path localSite, Log& log)
    : siteAddress_(std::move(siteAddress)), localSite_(std::move(localSite)), log_(log) {
  // Paths are appended as they are, so one that starts with a slash would otherwise follow
  // another.
  if (siteAddress_.ends_with('/')) siteAddress_.pop_back();
}

void SystemBrowser::open(const std::string& path) {
  // SDL starts the browser directly, and does not wait for it.
  const std::string url = urlOf(path);
  if (SDL_OpenURL(url.c_str()) != 0) log_.error("cannot open " + url + ": " + SDL_GetError());
}

std::string SystemBrowser::urlOf(const std::string& path) const {
  if (!siteAddress_.empty()) return siteAddress_ + path;
  // Joining an absolute path would discard `localSite_`, so "/help" is first cut to "help".
  std::filesystem::path page = localSite_ / std::filesystem::path(path).relative_path();
  // There is no web server to do this.
  if (std::error_code ignored; is_directory(page, ignored)) page /= "index.html";
  return fileUrl(page.lexically_normal());
}

std::filesystem::path executableFolder() {
  // The path copies the text before the temporary handle frees it.
  return Text(sdl::required(SDL_GetBasePath(), "cannot find the game's own folder")).get();
}

std::optional<std::filesystem::path> dataHome(const char* xdgDataHome, const char* home) {
  const auto absolute = [](const char* value) -> std::optional<std::filesystem::path> {
    // Null is tested first, since a path cannot be made from it.
    if (value == nullptr || !std::filesystem::path(value).is_absolute()) return std::nullopt;
    return value;
  };
  if (auto base = absolute(xdgDataHome)) return base;
  if (auto base = absolute(home)) return *base / ".local" / "share";
  return std::nullopt;
}

std::filesystem::path userFolder(const std::string& appName, Log& log) {
#if defined(__unix__) && !defined(__ANDROID__) && !defined(__APPLE__)
  // SDL would take an empty or relative XDG_DATA_HOME as it stands.
  const char* home = SDL_getenv("HOME");
  // The user database is asked only if HOME is unset. An empty HOME is kept, and dataHome() then
  // rejects it.
  if (const passwd* user = home == nullptr ? ::getpwuid(::getuid()) : nullptr) home = user->pw_dir;
  if (const auto base = dataHome(SDL_getenv("XDG_DATA_HOME"), home)) return *base / appName;
  log.error("progress will not be kept: this user has no home folder");
#else
  if (const Text folder{SDL_GetPrefPath("", appName.c_str())}) return folder.get();
  log.error(std::string("progress will not be kept: ") + SDL_GetError());
#endif
  // On Unix this is a device and not a folder, so no file can be created beneath it.
  return "/dev/null";
}

}  // namespace vurna
