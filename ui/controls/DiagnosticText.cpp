#include "ui/controls/DiagnosticText.h"

#include <array>
#include <string_view>

#include "engine/Bridge.h"
#include "ui/controls/StringTables.h"

namespace vm {

namespace {

// How a message's values join its text.
enum class Fill {
    Places,       // into the "%s" and "%d" places, in order
    FrontBlank,   // the value, a blank, then the text
    FrontColon,   // the value, " : ", then the text
    AfterColon,   // the text, ": ", then the value
    Bounds,       // the two values into "nnn" and "mmm"
};

struct KeyedText {
    std::string_view key;
    const char* text;
    Fill fill;
    // What helps the user find the problem, on a line after the text; "%1",
    // "%2" ... are the message's values. Left out when the message lacks
    // a value it names.
    const char* hint = nullptr;
};

// Every keyed message of the engine and of the entry checks, with the
// English text it carries.
constexpr std::array<KeyedText, 22> kMessages{{
    {"sb_need13", QT_TRANSLATE_NOOP("prjconst", "%s must have exactly 13 cards."), Fill::Places},
    {"sb_toofewdealt", QT_TRANSLATE_NOOP("prjconst", "Too few cards dealt to %s, pattern %d"), Fill::Places},
    {"sb_toomanydealt", QT_TRANSLATE_NOOP("prjconst", "Too many cards dealt to %s, pattern %d"), Fill::Places},
    {"sb_toofewfixed", QT_TRANSLATE_NOOP("prjconst", "Too few %s dealt"), Fill::Places},
    {"sb_toomanyfixed", QT_TRANSLATE_NOOP("prjconst", "Too many %s dealt"), Fill::Places},
    {"sb_maybedups", QT_TRANSLATE_NOOP("prjconst", "%s can not be dealt to both %s and %s."), Fill::Places},
    {"sb_duplicatefound", QT_TRANSLATE_NOOP("prjconst", "Same card dealt to two hands"), Fill::FrontColon,
     QT_TRANSLATE_NOOP("prjconst", "%2 is given to both %3 and %4.")},
    {"sb_badcard", QT_TRANSLATE_NOOP("prjconst", "is an Illegal Card"), Fill::FrontBlank,
     QT_TRANSLATE_NOOP("prjconst", "Cards are typed as A K Q J T 9 8 7 6 5 4 3 2: the ten is T.")},
    {"sb_illegalrange", QT_TRANSLATE_NOOP("prjconst", "Illegal range"), Fill::Places,
     QT_TRANSLATE_NOOP("prjconst", "%1: %2\nA range is typed as a-b, a+ or a, for example 12-14, 12+ or 12.")},
    {"sb_between", QT_TRANSLATE_NOOP("prjconst", "Values must be between nnn and mmm"), Fill::Bounds,
     QT_TRANSLATE_NOOP("prjconst", "%3: %4")},
    {"sb_lowabovehigh", QT_TRANSLATE_NOOP("prjconst", "The low end nnn is above the high end mmm"), Fill::Bounds,
     QT_TRANSLATE_NOOP("prjconst", "%3: %4")},
    {"sb_badsuitquality", QT_TRANSLATE_NOOP("prjconst", "Invalid Honor requirement"), Fill::AfterColon},
    {"sb_badsuithcp", QT_TRANSLATE_NOOP("prjconst", "Invalid combined HCP"), Fill::AfterColon},
    {"sb_only13", QT_TRANSLATE_NOOP("prjconst", "Only 13 cards allowed per suit!"), Fill::Places,
     QT_TRANSLATE_NOOP("prjconst", "%1 cards were typed; the suit keeps its cards.")},
    {"sb_patternerror",
     QT_TRANSLATE_NOOP("prjconst", "If one pattern defines an invitational contract, all patterns for that hand must."),
     Fill::Places},
    {"sb_notnsdec", QT_TRANSLATE_NOOP("prjconst", "Declarer must be North or South"), Fill::Places},
    {"sb_everydef", QT_TRANSLATE_NOOP("prjconst", "Every definition must have at least one Included pattern"),
     Fill::Places},
    {"sb_nopatterns", QT_TRANSLATE_NOOP("prjconst", "South can not use patterns when testing opening leads."),
     Fill::Places},
    {"sb_atleast1", QT_TRANSLATE_NOOP("prjconst", "Must be at least 1 deal"), Fill::Places},
    {"sb_escaped", QT_TRANSLATE_NOOP("prjconst", "Processing terminated"), Fill::Places},
    {"sb_randompat", QT_TRANSLATE_NOOP("prjconst", "pattern set to totally random"), Fill::Places},
    {"sb_nodefinitionname",
     QT_TRANSLATE_NOOP("prjconst", "The name \"%s\" cannot be used: it stands for a hand without a definition, and a hand "
                                   "of that name would lose its patterns at the next start."),
     Fill::Places},
}};

std::string arg(const Diagnostic& m, std::size_t i) { return i < m.args.size() ? m.args[i] : std::string(); }

std::string Filled(const KeyedText& k, const Diagnostic& message) {
    const QString translated = prjconst::tr(k.text);
    // English (or a text the catalogue lacks) is the message as made.
    if (translated == QString::fromUtf8(k.text)) return message.text;
    const std::string text = translated.toStdString();
    switch (k.fill) {
        case Fill::Places: return FillMessage(text, message.args);
        case Fill::FrontBlank: return arg(message, 0) + " " + text;
        case Fill::FrontColon: return arg(message, 0) + " : " + text;
        case Fill::AfterColon: return text + ": " + arg(message, 0);
        case Fill::Bounds: return ReplaceAll(ReplaceAll(text, "nnn", arg(message, 0)), "mmm", arg(message, 1));
    }
    return message.text;
}

// The hint with the message's values, or "" when it names one the message
// does not carry.
std::string Hint(const KeyedText& k, const Diagnostic& message) {
    if (k.hint == nullptr) return {};
    const std::string hint = prjconst::tr(k.hint).toStdString();
    // One pass, so that a value holding "%2" stays as it is.
    std::string out;
    for (std::size_t i = 0; i < hint.size(); ++i) {
        if (hint[i] == '%' && i + 1 < hint.size() && hint[i + 1] >= '1' && hint[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(hint[i + 1] - '1');
            if (index >= message.args.size()) return {};
            out += message.args[index];
            ++i;
        } else {
            out += hint[i];
        }
    }
    return out;
}

}  // namespace

std::string DiagnosticText(const Diagnostic& message) {
    if (message.key.empty()) return message.text;
    for (const KeyedText& k : kMessages) {
        if (k.key != message.key) continue;
        const std::string text = Filled(k, message);
        const std::string hint = Hint(k, message);
        return hint.empty() ? text : text + "\n" + hint;
    }
    return message.text;
}

}  // namespace vm
