#include "storage/DatabaseCopy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/FileUtils.h"
#include "storage/DBUnit.h"
#include "storage/SqliteDb.h"
#include "support/OtherProcess.h"
#include "support/RecordingMessages.h"
#include "support/TestData.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

constexpr int kDeals = 3000;

// A deal database of kDeals rows, events "e1" to "e3000".
void makeDeals(const fs::path& file) {
    test::RecordingMessages m;
    TBDB db(file.string(), false, m);
    ASSERT_TRUE(db.IsOpen());
    TFillRecord record(m);
    for (int id = 1; id <= kDeals; ++id) {
        record.GameRecord[tpEvent] = "e" + std::to_string(id);
        record.GameRecord[tpDeal] = std::string(60, 'd');
        db.RowPending = true;
        ASSERT_TRUE(db.WriteGameRow(std::to_string(id), record, true));
    }
    ASSERT_TRUE(db.Commit());
}

struct Contents {
    std::int64_t rows = -1, changed = -1;
    std::string check;
};

Contents contentsOf(const fs::path& file) {
    SqliteDb db;
    db.open(file.string(), false, true);
    Contents c;
    SqlStatement st(db, "SELECT count(*), sum(Event='changed') FROM Game");
    if (st.step()) {
        c.rows = st.columnInt64(0);
        c.changed = st.columnInt64(1);
    }
    SqlStatement check(db, "PRAGMA integrity_check");
    if (check.step()) c.check = check.columnText(0);
    return c;
}

class DatabaseCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(makeDeals(source));
        // A copy of the program killed while it changed every deal.
        ASSERT_TRUE(test::KillWriterDuring(source.string(), "UPDATE Game SET Event='changed'"));
        ASSERT_TRUE(fs::exists(source.string() + "-journal")) << "the killed writer left no journal";
    }
    test::TempDir dir;
    fs::path source = dir / "deals.sql";
    fs::path target = dir / "copy.sql";
};

TEST_F(DatabaseCopyTest, ACopyHoldsTheLastCommittedStateNotHalfAChange) {
    DatabaseCopy::CopyFile(source.string(), target.string(), true);
    const Contents c = contentsOf(target);
    EXPECT_EQ(c.check, "ok");
    EXPECT_EQ(c.rows, kDeals);
    EXPECT_EQ(c.changed, 0);
    EXPECT_FALSE(fs::exists(target.string() + "-journal"));
}

TEST_F(DatabaseCopyTest, AFileThatCannotBeWrittenIsCopiedWithItsChangeUndoneAndStaysAsItIs) {
    const std::string bytes = ReadFileBytes(source), journal = ReadFileBytes(source.string() + "-journal");
    DatabaseCopy::CopyFile(source.string(), target.string(), false);
    const Contents c = contentsOf(target);
    EXPECT_EQ(c.check, "ok");
    EXPECT_EQ(c.rows, kDeals);
    EXPECT_EQ(c.changed, 0);
    EXPECT_EQ(ReadFileBytes(source), bytes);
    EXPECT_EQ(ReadFileBytes(source.string() + "-journal"), journal);
    // Nothing of the private copy stays behind.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path())) ++entries;
    EXPECT_EQ(entries, 3u);
}

TEST_F(DatabaseCopyTest, TheOpenDatabaseIsCopiedOverAFile) {
    std::ofstream(target) << "old";
    SqliteDb db;
    db.open(source.string(), false);
    DatabaseCopy::CopyOpenReplacing(db, target.string());
    const Contents c = contentsOf(target);
    EXPECT_EQ(c.check, "ok");
    EXPECT_EQ(c.rows, kDeals);
    EXPECT_EQ(c.changed, 0);
}

}  // namespace
}  // namespace vm
