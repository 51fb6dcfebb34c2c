#pragma once
// Reads LIN hand records (a stream of two-letter tags, each followed by its
// value, every piece ended by "|") into the deals of an open deal database:
// one Game row per table played, with the tags a PBN file would give, and
// Data rows for notes. LIN is only read, never written.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Bridge.h"
#include "storage/FillUnit.h"

namespace vm {

class TBridgeINI;

// Imports the file's lines into target, building each deal in deal. date is
// "yyyy.mm.dd" or empty; fileName (without folder) names the file in
// messages. Unusual content is reported and read on; a file whose deals
// cannot be trusted (a broken deal, a broken tag stream, text cut off inside
// a value, no deal at all) or a failed database write gives false after a
// message, and the caller throws the database away. Lines holding nothing
// give true and no deal.
bool ImportLinLines(std::vector<std::string>& lines, TBridgeINI& target, const std::string& date,
                    TFillRecord& deal, const std::string& fileName);

// The items of a LIN list value: comma separated, a name holding a comma in
// double quotes, a leading "h " dropped; empty items stay.
std::vector<std::string> SplitLinList(std::string_view text);

// A played card of two characters, suit then rank (either case); 0 when the
// text is not two characters long. A wrong suit or rank gives 0 and sets
// illegal.
CardCode ParseLinCard(std::string_view text, bool& illegal);

// Whether the text is a calendar date written "yyyy.mm.dd".
bool IsLinDate(std::string_view text);

}  // namespace vm
