#include "platform/file_storage.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "tests/support/fakes.h"
#include "tests/support/temp_folder.h"

namespace vurna {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::string contentOf(const std::filesystem::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

struct FileStorageTest : testing::Test {
  TempFolder folder;
  std::filesystem::path file = folder.path() / "record.json";
  FakeLog log;
  FileStorage storage{folder.path(), log};
};

TEST_F(FileStorageTest, OnlyWhatIsFlushedReachesTheNextRun) {
  FileStorage firstRun(folder.path() / "not" / "yet", log);
  Record record(firstRun, "record");
  EXPECT_EQ(record.get("n"), std::nullopt);
  record.set("n", 3);
  record.flush();
  record.set("n", 4);

  FileStorage nextRun(folder.path() / "not" / "yet", log);
  EXPECT_EQ(Record(nextRun, "record").get("n"), 3);
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(FileStorageTest, EveryDamagedFileIsReportedAndKept) {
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
    storage.write("record", {{"n", 1}});
  }

  std::vector<std::string> kept;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    if (entry.path() != file) kept.push_back(contentOf(entry.path()));
  }
  EXPECT_THAT(kept, testing::UnorderedElementsAreArray(damaged));
}

// A flip can also give another sound record, which no reader could tell from the true one.
TEST_F(FileStorageTest, AFlippedBitGivesOneFieldOrAReport) {
  storage.write("record", {{"level_var", 4}});
  const std::string sound = contentOf(file);
  for (std::size_t bit = 0; bit < sound.size() * 8; ++bit) {
    std::string text = sound;
    text[bit / 8] = static_cast<char>(text[bit / 8] ^ (1 << (bit % 8)));
    std::ofstream(file) << text;
    log.errors.clear();
    const auto fields = storage.read("record");
    EXPECT_EQ(fields.size() + log.errors.size(), 1) << text;
  }
}

TEST_F(FileStorageTest, AFailedWriteIsReportedAndLeavesTheOldRecord) {
  storage.write("record", {{"n", 3}});
  std::filesystem::create_symlink("/dev/full", file.string() + ".new");
  storage.write("record", {{"n", 4}});
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr(file.string())));
  EXPECT_EQ(Record(storage, "record").get("n"), 3);

  storage.write("record", {{"n", 5}});
  EXPECT_EQ(Record(storage, "record").get("n"), 5);
}

}  // namespace
}  // namespace vurna
