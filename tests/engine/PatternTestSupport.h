/*
 * Keeps four seats' hands and conditions side by side, indexed by seat number, so a test can put
 * one seat into pattern mode or card mode and run LoadHandPatterns against that seat's own hand.
 * Each loader overwrites the mode flag and its text before loading. A refused load fails the
 * current test without stopping it. Texts reduces diagnostics to their wording so they can be
 * compared.
 */
#pragma once
// Pattern strings and loaded hands for the pattern tests.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/HandData.h"
#include "engine/Patterns.h"
#include "support/PatternText.h"

namespace vm::test {

// Four hands and their conditions, as the application state keeps them.
struct Table {
    SeatHands hands = MakeSeatHands();
    SeatConditions conditions{};

    void LoadPatterns(int seat, std::vector<std::string> strings) {
        HandConditions& c = Of(seat);
        c.UsesPatterns = true;
        c.PatternStrings = std::move(strings);
        // The messages are discarded; only the load's success is checked.
        Diagnostics messages;
        EXPECT_TRUE(LoadHandPatterns(c, (*this)[seat], messages));
    }
    void LoadCards(int seat, std::array<std::string, 4> texts) {
        HandConditions& c = Of(seat);
        c.UsesPatterns = false;
        c.UseCardsText = std::move(texts);
        Diagnostics messages;
        EXPECT_TRUE(LoadHandPatterns(c, (*this)[seat], messages));
    }
    void LoadDefaults() {
        for (int seat = 0; seat < 4; ++seat) LoadPatterns(seat, {std::string(DefaultPattern)});
    }
    THands& operator[](int seat) { return hands[static_cast<std::size_t>(seat)]; }
    HandConditions& Of(int seat) { return conditions[static_cast<std::size_t>(seat)]; }
};

inline std::vector<std::string> Texts(const Diagnostics& messages) {
    std::vector<std::string> out;
    for (const auto& m : messages) out.push_back(m.text);
    return out;
}

}  // namespace vm::test
