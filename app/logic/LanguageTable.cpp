/*
 * Lookups over the header's language tables: whether the menu offers a table index, the code for
 * an index, and the catalogue locale for a code, each by a linear scan or a bounds-checked index.
 */
#include "app/logic/LanguageTable.h"

namespace vm {

bool IsMenuLanguage(int index) {
    for (const MenuLanguage& language : kMenuLanguages)
        if (language.index == index) return true;
    return false;
}

std::string_view LanguageCode(int index) {
    // Any index outside 0..kLanguageTableSize-1, such as -1 or 25, falls back to the English entry
    // instead of reading past the array.
    if (index < 0 || index >= kLanguageTableSize) return kLanguageCodes[kEnglishLanguage];
    return kLanguageCodes[static_cast<std::size_t>(index)];
}

std::string_view CatalogueLocale(std::string_view code) {
    // The table's codes are partly country codes; the catalogues are named
    // by language (and country where one language has several scripts).
    struct Mapping {
        std::string_view code, locale;
    };
    static constexpr std::array<Mapping, 24> kLocales{{{"da", "da"}, {"no", "nb"}, {"fr", "fr"}, {"sv", "sv"},
                                                       {"de", "de"}, {"gb", "en_GB"}, {"it", "it"}, {"is", "is"},
                                                       {"nl", "nl"}, {"es", "es"}, {"pt", "pt"}, {"tr", "tr"},
                                                       {"pl", "pl"}, {"ru", "ru"}, {"bg", "bg"}, {"cn", "zh_CN"},
                                                       {"ro", "ro"}, {"cz", "cs"}, {"gr", "el"}, {"rs", "sr"},
                                                       {"fi", "fi"}, {"hu", "hu"}, {"he", "he"}, {"en", ""}}};
    // The first match wins; a code absent from kLocales, such as "xx", gets an empty view.
    for (const Mapping& m : kLocales)
        if (m.code == code) return m.locale;
    return {};
}

}  // namespace vm
