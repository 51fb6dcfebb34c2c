/*
 * Checks the four hands' conditions before a run and reports each contradiction as a diagnostic.
 * CheckSuitTotals first runs CheckPatternCardCounts on every seat; in pattern mode that call
 * tightens each Included pattern's suit-length bounds and rewrites the hand's length and HCP
 * bounds, and the per-suit sums that follow are taken over those rewritten bounds.
 * CheckDuplicateCards and CheckAlwaysCards only read the always-card strings and Use Cards texts
 * that the pattern loader fills. They keep going after a failure, so one run can report several
 * problems.
 */
#include "engine/PatternChecks.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>

namespace vm {

namespace {

// Bundles a message key, its default text with %s and %d places, and the values that fill those
// places.
Diagnostic Message(const char* key, std::string_view text, std::vector<std::string> args) {
    return MakeDiagnostic(key, text, std::move(args));
}

}  // namespace

// kRankLetters is indexed by the rank itself (2..14), the same layout that RankOfLetter in
// Patterns.cpp searches.
std::string CardText(char deckLetter) {
    return std::string(kSuitSymbols[static_cast<std::size_t>(DeckLetterSuit(deckLetter))]) +
           kRankLetters[static_cast<std::size_t>(DeckLetterRank(deckLetter))];
}

bool CheckPatternCardCounts(HandConditions& hand, const std::string& seatName, Diagnostics& messages) {
    if (!hand.UsesPatterns) {
        int cards = 0;
        for (int n : hand.MinLength) cards += n;
        // In Use Cards mode, LoadHandPatterns sets MinLength to each suit's typed card count, so
        // this sum is the number of cards typed.
        if (cards == 13) return true;
        messages.push_back(Message("sb_need13", "%s must have exactly 13 cards.", {seatName}));
        return false;
    }
    // The bounds start inverted so that the min and max over the Included patterns replace them.
    // With no Included pattern they stay inverted: 13 and 0 for lengths, 40 and 0 for HCP.
    hand.MinLength = {13, 13, 13, 13};
    hand.MaxLength = {0, 0, 0, 0};
    hand.MinHCP = 40;
    hand.MaxHCP = 0;
    for (int i = 0; i < hand.PatternCount; ++i) {
        tDealRecord& p = hand.Patterns[static_cast<std::size_t>(i)];
        if (!p.Included) continue;
        // For suit s, m and M are the fewest and most cards the other three suits can hold, capped
        // at 13, so suit s needs at least 13 - M and at most 13 - m. Example: other suits 4-5, 3-4
        // and 2-3 give m 9 and M 12, so a 0-13 bound becomes 1-4. A bound tightened here is used
        // when the later suits of the same pattern are summed.
        for (std::size_t s = 0; s < 4; ++s) {
            // Lengths come from files and may be any whole number: sums are
            // taken wide enough that they cannot wrap around.
            std::int64_t m = 0, M = 0;
            for (std::size_t o = 0; o < 4; ++o) {
                if (o == s) continue;
                m += p.SuitLengths[o][0];
                M += p.SuitLengths[o][1];
            }
            m = std::min<std::int64_t>(m, 13);
            M = std::min<std::int64_t>(M, 13);
            int& lo = p.SuitLengths[s][0];
            int& hi = p.SuitLengths[s][1];
            // M can be far below zero when the lengths are, so 13 - M may pass the int range; the
            // clamp keeps the cast defined. The hi line needs no clamp because its min with hi
            // stays within int.
            lo = static_cast<int>(std::clamp<std::int64_t>(std::max<std::int64_t>(lo, 13 - M), INT_MIN, INT_MAX));
            hi = static_cast<int>(std::min<std::int64_t>(hi, 13 - m));
            const char* key = nullptr;
            const char* text = nullptr;
            // hi + M <= 12 means that even the longest lengths add up to fewer than 13 cards. lo +
            // m >= 14 means that even the shortest lengths add up to more than 13.
            if (std::int64_t{hi} + M <= 12) {
                key = "sb_toofewdealt";
                text = "Too few cards dealt to %s, pattern %d";
            } else if (std::int64_t{lo} + m >= 14) {
                key = "sb_toomanydealt";
                text = "Too many cards dealt to %s, pattern %d";
            }
            if (key != nullptr) {
                messages.push_back(Message(key, text, {seatName, std::to_string(i + 1)}));
                return false;
            }
        }
        // The pattern's HCP range is cut to 0..37 and its suit lengths to 0..13 before the hand's
        // bounds widen to cover them.
        hand.MinHCP = std::min(hand.MinHCP, std::max(p.HCPMin, 0));
        hand.MaxHCP = std::max(hand.MaxHCP, std::min(p.HCPMax, 37));
        for (std::size_t s = 0; s < 4; ++s) {
            hand.MinLength[s] = std::min(hand.MinLength[s], std::max(p.SuitLengths[s][0], 0));
            hand.MaxLength[s] = std::max(hand.MaxLength[s], std::min(p.SuitLengths[s][1], 13));
        }
    }
    return true;
}

bool CheckSuitTotals(SeatConditions& hands, const PatternCheckTexts& texts, Diagnostics& messages) {
    bool ok = true;
    for (std::size_t seat = 0; seat < 4; ++seat)
        if (!CheckPatternCardCounts(hands[seat], texts.seatNames[seat], messages)) ok = false;
    // most < 13: even with every hand at its longest, the suit cannot fill 13 cards. Example:
    // maxima 3, 3, 3 and 3 give 12. least > 13: the shortest lengths already exceed 13.
    for (std::size_t s = 0; s < 4; ++s) {
        int most = 0, least = 0;
        for (const HandConditions& hand : hands) {
            most += hand.MaxLength[s];
            least += hand.MinLength[s];
        }
        if (most < 13) {
            messages.push_back(Message("sb_toofewfixed", "Too few %s dealt", {texts.suitNames[s]}));
            ok = false;
        }
        if (least > 13) {
            messages.push_back(Message("sb_toomanyfixed", "Too many %s dealt", {texts.suitNames[s]}));
            ok = false;
        }
    }
    return ok;
}

bool CheckDuplicateCards(const SeatConditions& hands, const PatternCheckTexts& texts, Diagnostics& messages) {
    bool ok = true;
    for (int s = 0; s < 4; ++s) {
        const auto su = static_cast<std::size_t>(s);
        // seen collects the suit's cards fixed by earlier hands. A hand that overlaps seen is
        // reported and not merged, so its other cards stay out of seen.
        Holding seen = 0;
        // The seat that holds each rank seen, so that the message can name
        // the card and both hands.
        std::array<std::size_t, 15> holder{};
        for (std::size_t seat = 0; seat < hands.size(); ++seat) {
            const HandConditions& hand = hands[seat];
            Holding cards = 0;
            if (hand.UsesPatterns) {
                // In pattern mode only AlwaysCards count, which LoadHandPatterns fills with the
                // letters that every pattern of the hand demands.
                for (char c : hand.AlwaysCards)
                    if (DeckLetterSuit(c) == s) cards |= Holding{1} << DeckLetterRank(c);
            } else {
                cards = SuitTextToMask(hand.UseCardsText[su], &messages);
            }
            if ((cards & seen) != 0) {
                // Ranks sit at bits 2..14, so the index of the lowest shared bit is the rank that
                // gets named; the lowest shared card is reported.
                const int rank = std::countr_zero(static_cast<unsigned>(cards & seen));
                // The suit name goes before the table's text, not into it;
                // the card and the two hands follow as values.
                messages.push_back(Diagnostic{"sb_duplicatefound",
                                              {texts.suitNames[su], CardText(DeckLetter(s, rank)),
                                               texts.seatNames[holder[static_cast<std::size_t>(rank)]],
                                               texts.seatNames[seat]},
                                              texts.suitNames[su] + " : Same card dealt to two hands"});
                ok = false;
            } else {
                seen |= cards;
                for (int r = 2; r <= 14; ++r)
                    if (cards & (Holding{1} << r)) holder[static_cast<std::size_t>(r)] = seat;
            }
        }
    }
    return ok;
}

bool CheckAlwaysCards(const SeatConditions& hands, const PatternCheckTexts& texts, Diagnostics& messages) {
    bool ok = true;
    // Each pair of seats is visited once, with c before f. A letter demanded by several of c's
    // patterns appears that many times in AnyPatternAlwaysCards and is reported each time.
    for (std::size_t c = 0; c < 4; ++c) {
        for (std::size_t f = c + 1; f < 4; ++f) {
            for (char letter : hands[c].AnyPatternAlwaysCards) {
                if (hands[f].AlwaysCards.find(letter) == std::string::npos) continue;
                messages.push_back(Message("sb_maybedups", "%s can not be dealt to both %s and %s.",
                                           {CardText(letter), texts.seatNames[c], texts.seatNames[f]}));
                ok = false;
            }
        }
    }
    return ok;
}

bool HasThirteenFixedCards(const HandConditions& hand) {
    int cards = 0;
    // No messages are made here. Bytes that are no rank add nothing, and a rank typed twice in a
    // suit is one bit, so it counts once.
    for (const std::string& text : hand.UseCardsText) cards += std::popcount(SuitTextToMask(text));
    return cards == 13;
}

}  // namespace vm
