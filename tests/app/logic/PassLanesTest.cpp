#include "app/logic/PassLanes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "storage/SqliteDb.h"
#include "tests/support/TestData.h"

namespace vm {
namespace {

// Runs of IDs are cut only where every deal has a whole-number ID of its
// own: a range then holds exactly the deals between its ends.
TEST(PassLanesTest, RunsOfIDsOnlyWhereEveryIDIsAWholeNumberOfItsOwn) {
    struct Case {
        const char* name;
        const char* extra;  // rows added to IDs 10, 20, ..., 400
        std::int64_t count;
        bool cut;
        std::vector<std::int64_t> firsts;
        std::int64_t last;
    };
    const std::vector<std::int64_t> all = {10, 100, 200, 300};
    for (const Case& c : {Case{"whole numbers", "", -1, true, all, 400},
                          Case{"the first 21 deals", "", 21, true, {10, 60, 110, 160}, 210},
                          Case{"a text ID", "('x')", -1, false, {}, 0},
                          Case{"an ID twice", "(20)", -1, false, {}, 0},
                          Case{"a NULL ID", "(NULL)", -1, false, {}, 0},
                          Case{"a fraction", "(25.5)", -1, false, {}, 0}}) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        SqliteDb db;
        db.open((dir.path() / "lanes.sql").string(), true);
        db.exec("CREATE TABLE Game (ID int, Deal)");
        db.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40) "
                "INSERT INTO Game (ID) SELECT i * 10 FROM n");
        if (*c.extra != '\0') db.exec(std::string("INSERT INTO Game (ID) VALUES ") + c.extra);
        const auto runs = PassLanes::GameRuns(db, 4, c.count);
        ASSERT_EQ(runs.has_value(), c.cut);
        if (!runs) continue;
        EXPECT_EQ(runs->firsts, c.firsts);
        EXPECT_EQ(runs->last, c.last);
    }
}

// Lanes read what is committed: while the pass's connection holds a write
// it has not committed, no lane is opened and the pass reads in one.
TEST(PassLanesTest, NoLanesBesideAWriteNotYetCommitted) {
    test::TempDir dir;
    SqliteDb db;
    db.open((dir.path() / "lanes.sql").string(), true);
    db.exec("CREATE TABLE Game (ID int, Deal)");
    db.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40) "
            "INSERT INTO Game (ID) SELECT i FROM n");
    const LaneChoice choice{4, 0};
    EXPECT_TRUE(PassLanes::Open(db, choice, 40, -1).has_value());
    db.exec("BEGIN");
    EXPECT_TRUE(PassLanes::Open(db, choice, 40, -1).has_value()) << "a transaction that has written nothing";
    db.exec("UPDATE Game SET Deal = 'changed' WHERE ID = 3");
    EXPECT_FALSE(PassLanes::Open(db, choice, 40, -1).has_value());
    EXPECT_TRUE(PassLanes::Connect(db, 4).empty());
    db.exec("COMMIT");
    EXPECT_EQ(PassLanes::Connect(db, 4).size(), 4u);
}

}  // namespace
}  // namespace vm
