/*
 * Tests the round trip between a list of texts and one comma-joined line. Items with blanks,
 * commas or quotes are quoted, with inner quotes doubled. Reading splits at commas and at runs of
 * blanks outside quotes.
 */
#include "storage/CommaText.h"

#include <gtest/gtest.h>

namespace vm {
namespace {

using Strings = std::vector<std::string>;

TEST(CommaTextTest, ItemsWithBlanksCommasOrQuotesAreQuoted) {
    EXPECT_EQ(ToCommaText({"N", "1S", "Pass"}), "N,1S,Pass");
    EXPECT_EQ(ToCommaText({"% PBN 2.1", "a,b", "say \"hi\"", ""}), "\"% PBN 2.1\",\"a,b\",\"say \"\"hi\"\"\",");
    EXPECT_EQ(ToCommaText({}), "");
}

TEST(CommaTextTest, ReadingBackSplitsAtCommasAndBlanksOutsideQuotes) {
    const Strings items{"% PBN 2.1", "a,b", "say \"hi\"", "x"};
    EXPECT_EQ(FromCommaText(ToCommaText(items)), items);
    EXPECT_EQ(FromCommaText("1S  Pass,2S , 3S"), (Strings{"1S", "Pass", "2S", "3S"}));
    // Adjacent commas and a trailing comma each yield an empty item, whereas a line of blanks
    // alone yields none.
    EXPECT_EQ(FromCommaText("a,,b,"), (Strings{"a", "", "b", ""}));
    EXPECT_EQ(FromCommaText("  "), Strings{});
    // An unclosed quote still gives its text as an item.
    EXPECT_EQ(FromCommaText("\"open"), Strings{"open"});
}

}  // namespace
}  // namespace vm
