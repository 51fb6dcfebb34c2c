#pragma once
// Multi-item values (auctions, plays, comment lines, NAG lists) are kept in
// the deal database as one text: items separated by commas, an item in
// double quotes (inner quotes doubled) when it holds a blank, a comma or a
// double quote.
#include <string>
#include <string_view>
#include <vector>

namespace vm {

std::string ToCommaText(const std::vector<std::string>& items);
// Reads such a text back: commas and blanks outside quotes separate items;
// a comma after nothing but blanks gives an empty item.
std::vector<std::string> FromCommaText(std::string_view text);

// Deal IDs as a message lists them: "3, 7, 9", and past ten of them how many
// more.
std::string DealListText(const std::vector<std::string>& ids);

}  // namespace vm
