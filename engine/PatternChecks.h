#pragma once
// Checks of the four hands' conditions before a run: contradictions that
// would make every attempt fail or would deal a card twice. Each check
// returns false and hands back the messages the user must see.
#include <array>
#include <string>

#include "engine/Diagnostic.h"
#include "engine/Patterns.h"

namespace vm {

// Seat and suit names as the user reads them (translated by the caller).
struct PatternCheckTexts {
    std::array<std::string, 4> seatNames{"North", "East", "South", "West"};
    std::array<std::string, 4> suitNames{"Clubs", "Diamonds", "Hearts", "Spades"};
};

// Use Cards mode: the typed cards must be 13. Pattern mode: every Included
// pattern's suit lengths must be able to add up to 13; their bounds are
// tightened in place, and the hand's length and HCP bounds over its Included
// patterns are stored. Stops at the first failing pattern.
bool CheckPatternCardCounts(HandConditions& hand, const std::string& seatName, Diagnostics& messages);

// All four hands' card counts, then per suit whether the four hands together
// can hold 13 cards of it. Every hand and suit is examined.
bool CheckSuitTotals(SeatConditions& hands, const PatternCheckTexts& texts, Diagnostics& messages);

// A card fixed in two hands (always cards, or typed cards in Use Cards mode).
bool CheckDuplicateCards(const SeatConditions& hands, const PatternCheckTexts& texts, Diagnostics& messages);

// A card that some pattern of an earlier hand demands while a later hand
// always holds it. False when there is such a card; whether that stops the
// run is for the dealer's preparation to decide.
bool CheckAlwaysCards(const SeatConditions& hands, const PatternCheckTexts& texts, Diagnostics& messages);

// The hand's Use Cards texts hold 13 cards in all.
bool HasThirteenFixedCards(const HandConditions& hand);

// Suit symbol and rank letter of a deck letter, as the messages show a card.
std::string CardText(char deckLetter);

}  // namespace vm
