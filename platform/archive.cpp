#include "platform/archive.h"

#include <fcntl.h>
#include <physfs.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <system_error>

#include "platform/movie_file.h"

namespace vurna {
namespace {

constexpr PHYSFS_sint64 kMaxEntrySize = 256 << 20;

// PhysicsFS has one search path for the whole process, so archives take turns in it.
class Mount {
 public:
  explicit Mount(const std::filesystem::path& file) : name_(file.string()) {
    // Without a program name PhysicsFS may not find its base folder, which is of no use here.
    if (!PHYSFS_isInit() && !PHYSFS_init("./")) throw MovieError("archives cannot be read");
    if (!PHYSFS_mount(name_.c_str(), nullptr, 0)) throw MovieError("the file is not a movie");
  }
  Mount(const Mount&) = delete;
  Mount& operator=(const Mount&) = delete;
  ~Mount() { PHYSFS_unmount(name_.c_str()); }

  Bytes read(const std::string& entry) const {
    const std::unique_ptr<PHYSFS_File, decltype(&PHYSFS_close)> file(PHYSFS_openRead(entry.c_str()),
                                                                     PHYSFS_close);
    if (!file) throw MovieError("the movie has no " + entry);
    const PHYSFS_sint64 size = PHYSFS_fileLength(file.get());
    if (size < 0 || size > kMaxEntrySize) throw MovieError(entry + " is too large");
    Bytes content(static_cast<std::size_t>(size));
    if (size > 0 && PHYSFS_readBytes(file.get(), content.data(), content.size()) != size) {
      throw MovieError(entry + " is cut short");
    }
    return content;
  }

 private:
  static std::mutex& turn() {
    static std::mutex mutex;
    return mutex;
  }

  std::scoped_lock<std::mutex> lock_{turn()};
  std::string name_;
};

// PhysicsFS gives one reason for all that can go wrong with a file.
void requireReadable(const std::filesystem::path& file) {
  // Not blocking, since a pipe would wait for a writer for ever.
  const int in = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (in < 0) {
    const int error = errno;
    if (error == ENOENT) throw MovieError("the file is missing");
    if (error == ELOOP) throw MovieError("the file is a loop of links");
    throw MovieError("the file cannot be read: " + std::generic_category().message(error));
  }
  struct stat status {};
  const bool known = ::fstat(in, &status) == 0;
  ::close(in);
  if (known && S_ISDIR(status.st_mode)) throw MovieError("it is a folder, not a file");
  if (known && !S_ISREG(status.st_mode)) throw MovieError("it is not a file");
}

}  // namespace

std::map<std::string, Bytes> readArchive(const std::filesystem::path& file,
                                         const std::vector<std::string>& entries) {
  requireReadable(file);
  const Mount mount(file);
  std::map<std::string, Bytes> contents;
  for (const std::string& entry : entries) contents[entry] = mount.read(entry);
  return contents;
}

}  // namespace vurna
