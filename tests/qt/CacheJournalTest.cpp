#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/CacheIndex.h"
#include "platform/qt/CacheJournal.h"

namespace tests::qt {
namespace {

using platform::qt::CacheIndex;
using platform::qt::CacheJournal;

// The index's entries, oldest first: file, address and size.
std::vector<std::pair<std::string, CacheIndex::Entry>> Entries(const CacheIndex& index) {
  std::vector<std::pair<std::string, CacheIndex::Entry>> entries;
  index.ForEach([&](const std::string& file, const CacheIndex::Entry& entry) {
    entries.emplace_back(file, entry);
  });
  return entries;
}

class CacheJournalTest : public testing::Test {
 protected:
  CacheIndex ReadBack() const {
    CacheIndex index;
    EXPECT_TRUE(CacheJournal(path).ReadInto(index));
    return index;
  }

  QTemporaryDir directory;
  const QString path = directory.path() + "/index.txt";
};

// What was recorded is read back in the order of age, a replaced entry as the newest, also an
// address longer than the pieces the file is read in.
TEST_F(CacheJournalTest, TheRecordsReadBackAsTheIndexTheyDescribe) {
  const std::string longAddress = "http://h/list?q=" + std::string(150 * 1024, 'x');
  CacheJournal journal(path);
  journal.RecordPut("0/a.d", {"http://h/a", 10});
  journal.RecordPut("1/b.d", {longAddress, 20});
  journal.RecordPut("2/c.d", {"http://h/c", 30});
  journal.RecordTake("1/b.d");
  journal.RecordPut("0/a.d", {"http://h/a", 11});
  journal.RecordPut("3/d.d", {longAddress, 40});

  const CacheIndex index = ReadBack();
  const std::vector<std::pair<std::string, CacheIndex::Entry>> expected{
      {"2/c.d", {"http://h/c", 30}}, {"0/a.d", {"http://h/a", 11}}, {"3/d.d", {longAddress, 40}}};
  EXPECT_EQ(Entries(index), expected);
  EXPECT_EQ(index.TotalBytes(), 81);

  // Written anew, compact, it says the same.
  CacheJournal(path).Rewrite(index);
  EXPECT_EQ(Entries(ReadBack()), expected);
}

TEST_F(CacheJournalTest, ALineCutShortOrAFileOfAnotherFormatRecordsNothing) {
  CacheJournal(path).RecordPut("0/a.d", {"http://h/a", 10});
  CacheJournal(path).RecordPut("1/b.d", {"http://h/b", 20});
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.resize(file.size() - 1));  // the last line break
  file.close();
  EXPECT_EQ(Entries(ReadBack()).size(), 1u);

  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write("some other file\n+ 0/a.d 10 http://h/a\n");
  file.close();
  CacheIndex index;
  EXPECT_FALSE(CacheJournal(path).ReadInto(index)) << "to be written anew";
  EXPECT_EQ(index.Count(), 0u);
}

}  // namespace
}  // namespace tests::qt
