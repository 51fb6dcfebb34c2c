/*
 * Gives the text a card face shows for a rank: spot ranks come from a fixed list, and honours come
 * from a table looked up by language code, with English letters as the fallback.
 */
#include "engine/CardFaceLetters.h"

#include <array>

#include "engine/Bridge.h"

namespace vm {
namespace {

// Jack, queen, king and ace as the players of each language write them.
struct HonourLetters {
    std::string_view code;
    std::array<std::string_view, 4> letters;
};

constexpr std::array<HonourLetters, 9> kHonourLettersByLanguage{{
    {"de", {"B", "D", "K", "A"}},
    {"fr", {"V", "D", "R", "A"}},
    {"it", {"F", "D", "R", "A"}},
    {"nl", {"B", "V", "H", "A"}},
    {"sv", {"Kn", "D", "K", "E"}},
    {"no", {"Kn", "D", "K", "E"}},
    {"pl", {"W", "D", "K", "A"}},
    {"hu", {"B", "D", "K", "A"}},
    {"ru", {"\u0412", "\u0414", "\u041A", "\u0422"}},
}};
constexpr std::array<std::string_view, 4> kEnglishHonours{"J", "Q", "K", "A"};
constexpr std::array<std::string_view, 9> kSpotCards{"2", "3", "4", "5", "6", "7", "8", "9", "10"};

}  // namespace

// The ten shows as "10", not "T". For example, rank 13 with "FR" matches "fr" through EqualsNoCase
// and gives "R", while an empty or unknown code gives "K".
std::string_view CardFaceRank(int rank, std::string_view languageCode) {
    if (rank >= 2 && rank <= Ten) return kSpotCards[static_cast<std::size_t>(rank - 2)];
    if (rank < Jack || rank > Ace) return {};
    const auto index = static_cast<std::size_t>(rank - Jack);
    for (const HonourLetters& language : kHonourLettersByLanguage)
        if (EqualsNoCase(language.code, languageCode)) return language.letters[index];
    return kEnglishHonours[index];
}

}  // namespace vm
