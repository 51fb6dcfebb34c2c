#include "storage/KeyGroups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace vm {
namespace {

std::size_t SameHash(std::string_view) { return 7; }
std::size_t FirstLetter(std::string_view key) { return key.empty() ? 0 : static_cast<unsigned char>(key[0]); }

std::vector<std::int64_t> Later(KeyGroups& groups, const std::vector<std::pair<std::int64_t, std::string>>& rows) {
    for (const auto& [id, key] : rows) {
        groups.BeginKey() += key;
        EXPECT_TRUE(groups.Add(id));
    }
    std::vector<std::int64_t> out;
    groups.LaterOfEachGroup(out);
    std::sort(out.begin(), out.end());
    return out;
}

// Whatever the hash makes of the keys, the groups are those of equal keys:
// keys that share a hash are told apart, the lowest ID of a group is kept
// whatever order the rows came in, and an empty key is a key like any other.
TEST(KeyGroupsTest, LaterRowsOfEachGroupWhateverTheHash) {
    const std::vector<std::pair<std::int64_t, std::string>> rows = {
        {9, "ab"}, {3, "ab"}, {5, "ac"}, {4, "b"}, {8, "ab"}, {2, "ac"}, {1, ""}, {6, ""}, {7, "abc"}, {10, "b"},
    };
    const std::vector<std::int64_t> expected = {5, 6, 8, 9, 10};
    for (auto hash : {&KeyGroups::StandardHash, &SameHash, &FirstLetter}) {
        KeyGroups groups(hash);
        EXPECT_EQ(Later(groups, rows), expected);
    }
}

// A key built by appending between rows holds only its own row's text.
TEST(KeyGroupsTest, KeysAreBuiltPieceByPiece) {
    KeyGroups groups(&SameHash);
    for (std::int64_t id : {1, 2, 3}) {
        std::string& key = groups.BeginKey();
        key += "N:";
        key += id == 2 ? "x" : "";
        ASSERT_TRUE(groups.Add(id));
    }
    std::vector<std::int64_t> out;
    groups.LaterOfEachGroup(out);
    EXPECT_EQ(out, std::vector<std::int64_t>{3});
}

}  // namespace
}  // namespace vm
