/*
 * Tests that records kept as JSON files withstand damage, odd kinds of file, links, two writers at
 * once and a full disk. Most tests plant or damage record.json in a temporary folder by plain file
 * calls, then read or write it through the storage. They judge by the fields that come back, the
 * errors in the fake log and the entries left in the folder, which show copies set aside and
 * forgotten drafts.
 */
#include "platform/file_storage.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "tests/support/fakes.h"
#include "tests/support/temp_folder.h"

namespace vurna {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace fs = std::filesystem;

std::string contentOf(const fs::path& file) {
  std::ostringstream text;
  // A file that is empty or cannot be opened adds nothing, so both give an empty string.
  text << std::ifstream(file).rdbuf();
  return text.str();
}

std::vector<fs::path> entriesOf(const fs::path& folder) {
  std::vector<fs::path> entries;
  for (const auto& entry : fs::directory_iterator(folder)) entries.push_back(entry.path());
  return entries;
}

struct FileStorageTest : testing::Test {
  // Declared first because file and storage are built from it, and members are initialised in
  // order of declaration. It is also destroyed after them.
  TempFolder folder;
  fs::path file = folder.path() / "record.json";
  FakeLog log;
  FileStorage storage{folder.path(), log};
};

TEST_F(FileStorageTest, OnlyWhatIsFlushedReachesTheNextRun) {
  FileStorage firstRun(folder.path() / "not" / "yet", log);
  Record record(firstRun, "record");
  EXPECT_EQ(record.get("n"), std::nullopt);
  record.set("n", 3);
  record.flush();
  // Not flushed, and the record is still alive when the next run reads, so 3 has to come back and
  // not 4.
  record.set("n", 4);

  FileStorage nextRun(folder.path() / "not" / "yet", log);
  EXPECT_EQ(Record(nextRun, "record").get("n"), 3);
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(FileStorageTest, EveryDamagedFileIsReportedAndKept) {
  // Among these are a text cut short, a key that is not UTF-8, a number beyond the range of a
  // double, a value that is no object, and nesting deep enough to exhaust the stack of a recursive
  // parser.
  const std::vector<std::string> damaged = {"",
                                            R"({"n":3)",
                                            R"({"n":s})",
                                            "{\"\xEE\":3}",
                                            R"({"n":"3"})",
                                            R"({"n":2.5})",
                                            R"({"n":1e999})",
                                            "3",
                                            std::string(64, '\0'),
                                            std::string(100'000, '[')};
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text.substr(0, 20));
    log.errors.clear();
    std::ofstream(file) << text;
    EXPECT_THAT(storage.read("record"), IsEmpty());
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr(file.string())));
    // Puts a sound record back under the same name. Every round reuses that name, so each damaged
    // text has to be kept under a name of its own.
    storage.write("record", {{"n", 1}});
  }

  std::vector<std::string> kept;
  for (const fs::path& entry : entriesOf(folder.path())) {
    if (entry != file) kept.push_back(contentOf(entry));
  }
  EXPECT_THAT(kept, testing::UnorderedElementsAreArray(damaged));
}

TEST_F(FileStorageTest, ARecordThatCannotBeReadIsSetAsideWithTheRealCause) {
  // A pipe without a writer blocks whoever opens it for reading in the ordinary way, so read has
  // to notice the kind of file or it would hang. The loop is a link that names itself.
  const auto plant = [this](const std::string& what) {
    if (what == "folder") fs::create_directory(file);
    if (what == "pipe") ::mkfifo(file.c_str(), S_IRUSR | S_IWUSR);
    if (what == "loop") fs::create_symlink(file.filename(), file);
    // Sparse, so it costs the disk nothing.
    if (what == "huge") {
      std::ofstream(file) << "{}";
      fs::resize_file(file, std::uintmax_t{1} << 30);
    }
    if (what == "text") std::ofstream(file) << R"({"n":"3"})";
  };
  const struct {
    const char* what;
    const char* cause;
  } cases[] = {
      {"folder", "it is a folder"},
      {"pipe", "it is not a file"},
      {"loop", "Too many levels of symbolic links"},
      {"huge", "larger than any record"},
      {"text", "no whole number"},
  };
  for (const auto& [what, cause] : cases) {
    SCOPED_TRACE(what);
    log.errors.clear();
    plant(what);
    EXPECT_THAT(storage.read("record"), IsEmpty());
    EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr(file.string()), HasSubstr(cause),
                                              HasSubstr("kept as"))));
    storage.write("record", {{"n", 2}});
    EXPECT_EQ(Record(storage, "record").get("n"), 2);
    // Frees the name, since mkfifo and create_symlink fail where something already exists.
    fs::remove(file);
  }
}

TEST_F(FileStorageTest, FieldsOfOtherKindsAreLeftOutAndTheRestIsRead) {
  std::ofstream(file) << R"({"n":5,"note":"x","seen":[1,2],"by":{"k":1},"on":true,"z":null})";
  EXPECT_EQ(storage.read("record"), (Storage::Fields{{"n", 5}}));
  EXPECT_THAT(log.errors, IsEmpty());
  EXPECT_EQ(entriesOf(folder.path()).size(), 1) << "the record was set aside";
}

// A flip can also give another sound record, which no reader could tell from the true one.
TEST_F(FileStorageTest, AFlippedBitGivesOneFieldOrAReport) {
  storage.write("record", {{"level_var", 4}});
  const std::string sound = contentOf(file);
  for (std::size_t bit = 0; bit < sound.size() * 8; ++bit) {
    std::string text = sound;
    // Bit 13 is bit 5 of byte 1, so its mask is 32.
    text[bit / 8] = static_cast<char>(text[bit / 8] ^ (1 << (bit % 8)));
    std::ofstream(file) << text;
    log.errors.clear();
    const auto fields = storage.read("record");
    // Either one field and no report, or no field and one report. Flipping the lowest bit of the
    // digit 4 gives 5, which is still a sound record.
    EXPECT_EQ(fields.size() + log.errors.size(), 1) << text;
  }
}

TEST_F(FileStorageTest, NoLinkIsWrittenThrough) {
  const TempFolder elsewhere;
  const fs::path victims[] = {elsewhere.path() / "draft", elsewhere.path() / "record"};
  for (const fs::path& victim : victims) std::ofstream(victim) << "theirs";
  // One link stands at the record's own name and one at that name with .new added, so writing
  // through either would change a file outside the folder.
  fs::create_symlink(victims[0], file.string() + ".new");
  fs::create_symlink(victims[1], file);

  storage.write("record", {{"n", 4}});
  EXPECT_THAT(log.errors, IsEmpty());
  for (const fs::path& victim : victims) EXPECT_EQ(contentOf(victim), "theirs");
  // symlink_status looks at the entry itself; status would follow a link and find its target to be
  // a regular file.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
  EXPECT_EQ(Record(storage, "record").get("n"), 4);
  EXPECT_EQ(entriesOf(folder.path()).size(), 2) << "a draft was left behind";
}

// Two copies of the game, saving at once: a reader finds one whole record or the other, never a
// draft that the other copy is still writing.
TEST_F(FileStorageTest, TwoWritersAtOnceAlwaysLeaveAWholeRecord) {
  storage.write("record", {{"n", 0}});
  constexpr int kWrites = 150;
  std::atomic<int> writing = 2;
  // One log for each writer, as they may report from different threads at once. Both are read
  // after the joins.
  FakeLog logs[2];
  const auto writer = [&](int copy) {
    FileStorage own(folder.path(), logs[copy]);
    for (int k = 1; k <= kWrites; ++k) own.write("record", {{"n", k}});
    --writing;
  };
  std::jthread first(writer, 0);
  std::jthread second(writer, 1);

  int broken = 0;
  while (writing > 0) {
    // Read straight from the file, since storage.read would set a broken record aside and disturb
    // the writers. With exceptions off, bad text gives a discarded value, which is no object and
    // so counts as broken.
    const auto json = nlohmann::json::parse(contentOf(file), nullptr, false);
    if (!json.is_object() || !json.contains("n")) ++broken;
  }
  first.join();
  second.join();
  EXPECT_EQ(broken, 0);
  EXPECT_THAT(logs[0].errors, IsEmpty());
  EXPECT_THAT(logs[1].errors, IsEmpty());
  // Both writers end with 150, so it does not matter which of them is last.
  EXPECT_EQ(Record(storage, "record").get("n"), kWrites);
  EXPECT_EQ(entriesOf(folder.path()).size(), 1) << "a draft was left behind";
}

// Files may grow by no more than a byte while it lasts, so every write fails for want of room.
class FullDisk {
 public:
  FullDisk() {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    // Growing a file past the limit raises SIGXFSZ, which by default ends the process. With the
    // signal ignored, the write returns an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    // The soft limit alone drops. The hard one stays, because an unprivileged process can raise
    // its soft limit again only as far as that.
    const rlimit full{1, before_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() { ::setrlimit(RLIMIT_FSIZE, &before_); }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit before_{};
};

TEST_F(FileStorageTest, AFailedWriteIsReportedAndLeavesTheOldRecord) {
  storage.write("record", {{"n", 3}});
  {
    // The limit holds for the whole process, so the checks wait until the end of this block has
    // lifted it.
    const FullDisk full;
    storage.write("record", {{"n", 4}});
  }
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr(file.string())));
  EXPECT_EQ(Record(storage, "record").get("n"), 3);
  EXPECT_EQ(entriesOf(folder.path()).size(), 1) << "a draft was left behind";

  storage.write("record", {{"n", 5}});
  EXPECT_EQ(Record(storage, "record").get("n"), 5);
}

}  // namespace
}  // namespace vurna
