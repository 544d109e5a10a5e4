#include "platform/sdl/system.h"

#include <iostream>
#include <string_view>
#include <utility>

#include "platform/sdl/handles.h"

namespace vurna {
namespace {

using Text = sdl::Handle<char, SDL_free>;

std::string fileUrl(const std::filesystem::path& file) {
  constexpr std::string_view kPlainMarks = "/-._~";
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string url = "file://";
  for (const char letter : file.generic_string()) {
    const auto byte = static_cast<unsigned char>(letter);
    if ((byte < 0x80 && SDL_isalnum(byte) != 0) ||
        kPlainMarks.find(letter) != std::string_view::npos) {
      url += letter;
    } else {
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
  if (siteAddress_.ends_with('/')) siteAddress_.pop_back();
}

void SystemBrowser::open(const std::string& path) {
  // SDL starts the browser directly, and does not wait for it.
  const std::string url = urlOf(path);
  if (SDL_OpenURL(url.c_str()) != 0) log_.error("cannot open " + url + ": " + SDL_GetError());
}

std::string SystemBrowser::urlOf(const std::string& path) const {
  if (!siteAddress_.empty()) return siteAddress_ + path;
  std::filesystem::path page = localSite_ / std::filesystem::path(path).relative_path();
  // There is no web server to do this.
  if (std::error_code ignored; is_directory(page, ignored)) page /= "index.html";
  return fileUrl(page.lexically_normal());
}

std::filesystem::path executableFolder() {
  return Text(sdl::required(SDL_GetBasePath(), "cannot find the game's own folder")).get();
}

std::filesystem::path userFolder(const std::string& appName, Log& log) {
  if (const Text folder{SDL_GetPrefPath("", appName.c_str())}) return folder.get();
  log.error(std::string("progress will not be kept: ") + SDL_GetError());
  return "/dev/null";
}

}  // namespace vurna
