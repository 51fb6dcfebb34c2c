#pragma once
// One seat's hand, its four suits and every evaluation computed from them.
#include "engine/Bridge.h"

#include <array>
#include <bit>
#include <span>
#include <string>
#include <string_view>

namespace vm {

// One suit of one hand. Every evaluation here is a pure function of the rank
// bits (and of Length once ComputeShape has stored it), so it runs on every
// dealing attempt without touching the heap.
struct TSuitData {
    vm::Holding Holding = 0;
    int Length = 0;  // stored by THands::ComputeShape
    char Letter = 'C';
    int Index = 0;

    TSuitData() = default;
    explicit TSuitData(int index) : Letter(kStrainLetters[static_cast<std::size_t>(index & 3)][0]), Index(index) {}

    int CountCards() const { return std::popcount(Holding & kRankMask); }
    bool HasRank(int rank) const { return (Holding >> rank) & 1u; }
    // Held ranks strictly above rank (CountAbove(Ten) counts J, Q, K, A).
    int CountAbove(int rank) const { return std::popcount(Holding & kRankMask & ~((2u << rank) - 1u)); }
    int HonoursAboveTen() const { return CountAbove(Ten); }
    int SuitHCP() const {
        return 4 * HasRank(Ace) + 3 * HasRank(King) + 2 * HasRank(Queen) + HasRank(Jack);
    }
    // The n-th highest rank held (n from 1); 2 when the suit is shorter.
    int NthHighestRank(int n) const;
    int SuitLengthPoints() const { return Length >= 5 ? Length - 4 : 0; }
    double QuickTricks() const;

    static constexpr std::uint32_t kRankMask = 0x7FFCu;  // bits 2..14
};

// Where the Qt layer keeps the sixteen card panels of a hand. The engine
// never looks inside; the hand only carries the pointer for its owner.
class HandPanels;

// One seat's hand: its cards and every evaluation of them. What the user
// demands of the hand (pattern strings, their records, fixed cards, length
// bounds) lives in the hand's conditions beside it, so the hand needs nothing
// of the pattern code.
class THands {
public:
    explicit THands(int seat);

    // Evaluations, as last computed (EvaluateHand or the matching).
    int Aces = 0;
    int HCP = 0;
    int KeyCards = 0;
    int Kings = 0;
    int ControlCount = 0;
    int ZarPoints = 0;
    int TopHonourCount = 0;
    int ShapeCode = 0;
    int MatchedPattern = 0;  // number from 1 of the pattern the last accepted deal met
    int FixedHonourHCP = 0;
    double TotalPts = 0;
    double InviteAdjustment = 0;
    double LTC = 0;
    double ShortSuitPoints = 0;
    double HonourAdjustment = 0;
    double LengthPoints = 0;
    double HCPAndLength = 0;
    double ChosenValue = 0;
    double OtherAdjustment = 0;
    double InvitePoints = 0;
    double KnRValue = 0;
    double InviteShortSuit = 0, InviteLongSuit = 0;
    bool DummyPoints = false;  // dummy short-suit points, else declarer points

    std::string DealtCards;      // deck letters of the current deal
    std::string DefinitionName;  // hand definition last loaded, empty for none
    std::string SeatName;

    int Partner = 0, RHO = 0, LHO = 0;
    int Seat = 0;
    int MatchedIndex = -1;  // index of a stored deal's matched pattern; -1 for none
    int EvalTrump = NT;
    std::array<TSuitData, 4> Suits;
    int Side = 1, LHOSide = 2;

    HandPanels* Panels = nullptr;  // owned by the Qt layer

    // Recomputes every stored evaluation from the four holdings except
    // KeyCards, TotalPts and the three parts of total points.
    void EvaluateHand();
    // Stores each suit's Length and ShapeCode (lengths sorted, longest first,
    // read as a decimal number: 5-4-2-2 is 5422, 10-2-1-0 is 10210).
    void ComputeShape();

    int HandHCP() const;
    int LengthPointsTotal() const;
    int CountRank(int rank) const;
    int KeyCardCount(int strain) const;
    int CountTopHonours() const;
    double SuitLosers(int suit) const;
    double HandLosers() const;
    double SuitKnRValue(int suit) const;
    double KnRHandValue() const;
    int ZarValue() const;
    double QuickTricksTotal() const;
    int LongestLength() const { return ShapeCode / 1000; }
    int SecondLongestLength() const { return (ShapeCode / 100) % 10; }
    int ShortestLength() const { return ShapeCode % 10; }
    int LongestSuit() const;
    int SecondLongestSuit() const;
    int ShortestSuit() const;
    double ChosenEvaluation() const { return HCPAndLength; }

    // The four holdings, spades to clubs, joined by "." and followed by a blank.
    std::string HandText() const;

    // Reads this seat's entry of a stored deal's matched-pattern text (four
    // numbers from 1, North to West, joined by "~"), stores MatchedIndex and
    // returns the trump of that pattern, given the trump strain of each loaded
    // pattern in order. No entry, or a number that names no loaded pattern,
    // gives no pattern (MatchedIndex -1) and no trump. An entry that is not a
    // number throws std::invalid_argument.
    int PatternTrump(std::string_view patternNumbers, std::span<const int> patternTrumps);

private:
    // A suit's Kaplan-Rubens value in twentieths, summed exactly.
    int SuitKnRTwentieths(int suit) const;
};

using SeatHands = std::array<THands, 4>;
SeatHands MakeSeatHands();

// The PBN deal text of the four hands, starting at seat and going clockwise.
std::string DealText(const SeatHands& hands, int seat);
// The same text written over `text`, whose room is kept for the next deal.
void DealTextInto(const SeatHands& hands, int seat, std::string& text);

}  // namespace vm
