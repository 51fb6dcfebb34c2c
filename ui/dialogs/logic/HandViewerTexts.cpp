/*
 * Turns bridge values into the texts the hand viewer writes into its cells: card letters,
 * vulnerability, strain symbols, score sides and contracts. Each function stands alone and reads
 * its translatable words from the HandViewerTexts passed in. ContractHtml builds on StrainSymbol,
 * PairName and the sheet's escaping, and hands back the strain it read through lastStrain.
 */
#include "ui/dialogs/logic/HandViewerTexts.h"

#include <array>

#include "ui/dialogs/logic/ViewerSheet.h"

namespace vm {

std::string NoTrumpForLanguage(std::string_view languageCode) {
    return WritesNoTrumpAsSA(languageCode) ? "SA" : "NT";
}

std::string PairName(std::string_view text) { return ReplaceAll(std::string(text), "-", ""); }

std::string CardsText(Holding holding) {
    std::string text;
    // Bit rank of the holding marks that card, so each held rank adds its letter and a blank: two
    // cards give four characters, the last a blank.
    for (int rank = Ace; rank >= 2; --rank)
        if (holding & (Holding{1} << rank)) {
            text += kRankLetters[static_cast<std::size_t>(rank)];
            text += ' ';
        }
    return text;
}

std::string VulText(int vul, const HandViewerTexts& texts) {
    switch (vul) {
        case VulNone: return texts.none;
        case VulNS: return texts.ns;
        case VulEW: return texts.ew;
        case VulBoth: return texts.both;
        default: return "?";
    }
}

std::string StrainSymbol(int strain, const HandViewerTexts& texts) {
    if (strain >= club && strain <= spade) return kSuitSymbols[static_cast<std::size_t>(strain)];
    if (strain == NT) return texts.noTrump;
    return "?";
}

std::string ScoreSideText(std::string_view text, const HandViewerTexts& texts) {
    // On a text shorter than two characters, substr gives the whole text, which matches neither
    // side and comes back unchanged.
    const std::string_view side = text.substr(0, 2);
    if (side == "NS") return texts.n + texts.s + std::string(text.substr(2));
    if (side == "EW") return texts.e + texts.w + std::string(text.substr(2));
    return std::string(text);
}

std::string ContractHtml(std::string_view input, const HandViewerTexts& texts, int& lastStrain) {
    if (input.size() < 2 || input.front() == 'P') return ViewerSheet::EscapeHtml(input);
    std::string t = ReplaceAll(std::string(input), "!", "");
    // The "!" marks are gone before the strain is read, so "4!H S +1" is read as "4H S +1" with
    // the strain from its second character.
    const int strain = t.size() >= 2 ? StrainFromChar(std::string_view(t).substr(1)) : NoBid;
    if (strain > NT) return ViewerSheet::EscapeHtml(input);
    lastStrain = strain;
    // "3NT" becomes "3N", so that every contract has its level and strain in exactly the first two
    // characters, as the final line expects.
    if (strain == NT && t.size() > 2 && t[2] == 'T') t.erase(2, 1);

    const std::size_t blank = t.find(' ');
    if (blank != std::string::npos) {
        const std::string head = t.substr(0, blank + 1);
        std::string tail = t.substr(blank + 1);
        if (tail.find("NS") != std::string::npos) {
            tail = ReplaceAll(tail, "NS", PairName(texts.ns));
        } else if (tail.find("EW") != std::string::npos) {
            tail = ReplaceAll(tail, "EW", PairName(texts.ew));
        } else {
            bool replaced = false;
            for (int seat = North; seat <= West && !replaced; ++seat) {
                const std::string_view letter = kSeatLetters[static_cast<std::size_t>(seat)];
                if (tail.find(letter) != std::string::npos) {
                    tail = ReplaceAll(tail, letter, texts.bridge.seatLetters[static_cast<std::size_t>(seat)]);
                    replaced = true;
                }
            }
            if (!replaced) tail = "???";
        }
        t = head + tail;
    }

    std::string symbol = ViewerSheet::EscapeHtml(StrainSymbol(strain, texts));
    if (strain == diamond || strain == heart)
        symbol = "<font color=\"red\">" + symbol + "</font>";
    else if (strain == NT)
        symbol = "<font color=\"Navy\">" + symbol + "</font>";
    // "4H S +1" gives "4", the red heart symbol, then " S +1", with the seat in the user's letter.
    return ViewerSheet::EscapeHtml(t.substr(0, 1)) + symbol + ViewerSheet::EscapeHtml(std::string_view(t).substr(2));
}

}  // namespace vm
