/*
 * Tests the comparison behind grid sorting: CompareCellTexts for each sort kind, CellNumber's
 * reading of numbers, the strict weak order every kind must keep, and the stable order SortOrder
 * returns in both directions.
 */
#include "ui/controls/CellSort.h"

#include <gtest/gtest.h>

namespace vm {

// A sign of 2 means the texts must differ while either order is allowed. Every case is also run
// with the texts swapped.
TEST(CellSort, ComparesAsTheKindSays) {
    struct Case { int kind; const char* a; const char* b; int sign; };
    const Case cases[] = {
        {0, "apple", "BANANA", -1},
        {0, "Pass", "pass", 0},
        {3, "Pass", "pass", 2},  // differ, either way
        {5, "950", "1,200", -1},
        {5, "-", "0", 0},
        {5, "-3", "-", -1},
        {6, "9.5%", "10%", -1},
        {9, "Row 15", "Row 103", -1},
        {9, "Row 12", "Row 103", -1},
        {9, "", "a", -1},
        {9, "", "", 0},
        {9, "Row 007", "Row 7", 2},
        {9, "abc", "abd", -1},
        {9, "ab", "abc", -1},
        {12, "3!N", "4!C", -1},
        {12, "4!H", "4!HX", -1},
        {12, "4!H W", "4!H E", 1},
        {12, "4!SX", "4!SXX", -1},
        {13, "~!Sk", "SK", 0},
        {13, "T!S", "Q!H", -1},
        {13, "8!S", "T!C", -1},
        {13, "J!C", "K!D", -1},
        {13, "A!C", "K!S", 1},
        {13, "K!H", "K!S", -1},
        {13, "9!D", "T!D", -1},
        {13, "t!d", "T!D", 0},
        {13, "Lead", "2!C", -1},
        {14, "T9", "AK5", -1},
        {15, "KQJ", "AKx", -1},
        {15, "T98", "J", -1},
        {16, "a", "b", 0},
        {17, "3-5", "3-12", -1},
        {17, "3-5", "4", -1},
        {17, "3-2147483647", "3-5", 1},  // 3.2147484647: the +1000 must not overflow
        {18, "1-9", "2-4", -1},
        {18, "1-10", "1-9", -1},
        {10, "2023-12-31 23:59:59", "2024-01-01 00:00:00", -1},
        {11, "9:30", "10:00", -1},
    };
    for (const Case& c : cases) {
        const int r = CompareCellTexts(c.kind, c.a, c.b);
        const int back = CompareCellTexts(c.kind, c.b, c.a);
        if (c.sign == 2) {
            EXPECT_NE(r, 0) << c.kind << " " << c.a << " " << c.b;
        } else {
            // Reduces the result to -1, 0 or 1 before comparing it with the expected sign.
            EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.kind << " " << c.a << " " << c.b;
        }
        // Swapping the texts must give the opposite sign, or 0 if the first call gave 0.
        EXPECT_EQ((back > 0) - (back < 0), -((r > 0) - (r < 0))) << c.kind << " " << c.a << " " << c.b;
    }
}

// A comma is always a thousands separator whatever the locale. Surrounding spaces and a plus sign
// are accepted. "nan", "inf", trailing letters and the empty text all read as 0.
TEST(CellSort, NumbersIgnoreTheLocale) {
    EXPECT_DOUBLE_EQ(CellNumber("1,234.5"), 1234.5);
    EXPECT_DOUBLE_EQ(CellNumber(" 12 "), 12);
    EXPECT_DOUBLE_EQ(CellNumber("+7"), 7);
    EXPECT_DOUBLE_EQ(CellNumber("n/a"), 0);
    EXPECT_DOUBLE_EQ(CellNumber("nan"), 0);
    EXPECT_DOUBLE_EQ(CellNumber("inf"), 0);
    EXPECT_DOUBLE_EQ(CellNumber("12abc"), 0);
    EXPECT_DOUBLE_EQ(CellNumber(""), 0);
}

// Every kind must be a strict weak order, also on texts it cannot read,
// or a sort may run out of its range or scramble rows.
TEST(CellSort, EveryKindIsAStrictWeakOrder) {
    // Mixes texts meant for every kind, so each kind also meets texts it cannot read.
    const std::vector<QString> pool = {"",       "-",      "0",     "1,200", "950",  "12.5%", "x-3",  "1-10", "1-9",
                                       "Row 12", "Row 1a", "row 3", "4!SX",  "3!N",  "AKx",   "T9",   "junk", "10:00",
                                       "~!Ha",   "2-40",   "3-x",   "007",   "7",    "2024-01-01 10:00:00"};
    for (int kind = 0; kind < kSortKindCount; ++kind) {
        auto less = [&](const QString& a, const QString& b) { return CompareCellTexts(kind, a, b) < 0; };
        auto equiv = [&](const QString& a, const QString& b) { return !less(a, b) && !less(b, a); };
        for (const QString& a : pool) {
            // Irreflexive: no text is less than itself.
            EXPECT_FALSE(less(a, a)) << kind;
            for (const QString& b : pool) {
                EXPECT_FALSE(less(a, b) && less(b, a)) << kind << " " << a.toStdString() << " " << b.toStdString();
                for (const QString& c : pool) {
                    if (less(a, b) && less(b, c)) {
                        // Transitive: a < b and b < c must give a < c, for every triple in the
                        // pool.
                        EXPECT_TRUE(less(a, c)) << kind;
                    }
                    if (equiv(a, b) && equiv(b, c)) {
                        // Equivalence must be transitive too, or equal texts could sort on
                        // different sides of a third.
                        EXPECT_TRUE(equiv(a, c)) << kind;
                    }
                }
            }
        }
    }
}

TEST(CellSort, OrderIsStableBothWays) {
    const std::vector<QString> texts = {"b", "a", "B", "a", "c"};
    // SortOrder returns starting indices. Ascending, "a" (1) before "a" (3) and "b" (0) before "B"
    // (2).
    EXPECT_EQ(SortOrder(0, false, texts), (std::vector<int>{1, 3, 0, 2, 4}));
    // Descending reverses the groups but not the ties: 0 stays before 2 and 1 before 3.
    EXPECT_EQ(SortOrder(0, true, texts), (std::vector<int>{4, 0, 2, 1, 3}));
    // Kind 16 keeps the input order even when descending.
    EXPECT_EQ(SortOrder(16, true, texts), (std::vector<int>{0, 1, 2, 3, 4}));
}

}  // namespace vm
