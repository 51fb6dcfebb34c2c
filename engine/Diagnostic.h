#pragma once
// A message the engine hands back to whoever shows it. The engine never shows
// anything itself; the UI translates by key and fills the arguments again.
#include <string>
#include <utility>
#include <string_view>
#include <vector>

namespace vm {

struct Diagnostic {
    // Key in the program's string table ("sb_..."); empty for fixed English texts.
    std::string key;
    // The values that fill the "%s" and "%d" places of the text, in order.
    // Two texts put their value in front instead: sb_badcard is the letter,
    // " " and the text; sb_duplicatefound the suit name, " : " and the text.
    std::vector<std::string> args;
    // The English text with its arguments filled in.
    std::string text;
};

using Diagnostics = std::vector<Diagnostic>;

// Fills "%s" and "%d" of a message text in order with the given values; a
// place without a value stays as it is, so a short translation loses nothing.
inline std::string FillMessage(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    std::size_t next = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == 's' || pattern[i + 1] == 'd') &&
            next < args.size()) {
            out += args[next++];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

inline Diagnostic MakeDiagnostic(std::string key, std::string_view pattern, std::vector<std::string> args) {
    std::string text = FillMessage(pattern, args);
    return Diagnostic{std::move(key), std::move(args), std::move(text)};
}

}  // namespace vm
