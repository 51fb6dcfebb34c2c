#pragma once
// The interface languages: the table of catalogue codes the Language option
// indexes, and the six languages the Language menu offers.
#include <array>
#include <string_view>

namespace vm {

inline constexpr int kLanguageTableSize = 25;
inline constexpr int kEnglishLanguage = 0;

// Index -> catalogue code; the Language option is an index into this table.
inline constexpr std::array<std::string_view, kLanguageTableSize> kLanguageCodes{
    "en", "da", "no", "fr", "sv", "de", "gb", "it", "is", "nl", "es", "pt", "tr",
    "pl", "ru", "bg", "cn", "ro", "cz", "gr", "rs", "fi", "hu", "he", "xx"};

struct MenuLanguage {
    std::string_view caption;  // the English caption of the menu item
    int index;                 // its place in the language table
    std::string_view code;
};

// The Language menu's items in menu order.
inline constexpr std::array<MenuLanguage, 6> kMenuLanguages{{{"Chinese", 16, "cn"},
                                                            {"Dutch", 9, "nl"},
                                                            {"English", 0, "en"},
                                                            {"German", 5, "de"},
                                                            {"Italian", 7, "it"},
                                                            {"Swedish", 4, "sv"}}};

// Whether the Language menu offers the language of that table index: the
// only languages the window can show.
bool IsMenuLanguage(int index);

// The catalogue code of a table index; English for an index outside the table.
std::string_view LanguageCode(int index);

// The locale name under which the platform keeps a language's catalogues
// ("zh_CN" for "cn", "cs" for "cz", ...); empty for English and for codes
// that name no language ("xx").
std::string_view CatalogueLocale(std::string_view code);

}  // namespace vm
