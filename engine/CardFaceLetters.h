#pragma once
// What a card face shows for its rank: the honour letters change with the
// user's language (a German jack is a "B", a French king an "R").
#include <string_view>

namespace vm {

// The index of a rank on a card face, UTF-8: "2" to "9", "10", and the
// honour letters of the language given by its catalogue code. Languages
// whose cards carry English letters, and unknown codes, give "J", "Q", "K",
// "A". An empty text for a rank outside 2..14.
std::string_view CardFaceRank(int rank, std::string_view languageCode);

}  // namespace vm
