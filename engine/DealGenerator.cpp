/*
 * Deals one random deal per attempt, and beforehand decides how those deals are made.
 * PrepareDealer must succeed first: it checks the fixed cards. Unless brute force is asked, it
 * also compares the rarest hand shapes with the rarest HCP range and may fill a weighted table of
 * pair lengths or honour holdings, putting the directed hand first in the order of dealing.
 * DealOneDeal then shuffles each suit, gives out the fixed cards, draws from the table for the
 * directed hand or pair, and deals the rest at random. The bits of dealt_ mark each card that has
 * left, so every step sees only the free cards, and dealFactor_ tells how many plain deals each
 * attempt stands for.
 */
#include "engine/DealGenerator.h"

#include <bit>
#include <cmath>
#include <utility>

namespace vm {

namespace {

// The thirteen letters of each suit, two to ace.
constexpr std::array<std::array<char, 13>, 4> MakeFullSuits() {
    std::array<std::array<char, 13>, 4> suits{};
    for (int s = 0; s < 4; ++s)
        for (int r = 2; r <= 14; ++r) suits[s][r - 2] = DeckLetter(s, r);
    return suits;
}
// ResetDeal copies a row of this table for each suit and shuffles the copy, so the table itself
// stays in rank order.
constexpr std::array<std::array<char, 13>, 4> kFullSuits = MakeFullSuits();

// Card letters count up from 'A', one bit each; DealShapePayload's mask treats bits 13s to 13s+12
// as suit s.
std::uint64_t CardBit(char c) { return std::uint64_t(1) << (static_cast<unsigned char>(c) - 65); }

}  // namespace

void ShuffleLetters(char* letters, int count, std::mt19937& gen) {
    // Works from the end: each step picks one of the k letters not yet placed and puts it at
    // position k-1. Count 5 makes four draws, with k = 5, 4, 3, 2; count 0 or 1 makes none.
    for (int k = count; k >= 2; --k) {
        const std::uint32_t j = UniformBelow(gen, static_cast<std::uint32_t>(k));
        std::swap(letters[k - 1], letters[j]);
    }
}

std::string ShuffleText(std::string_view text, std::mt19937& gen) {
    std::string t(text);
    ShuffleLetters(t.data(), static_cast<int>(t.size()), gen);
    return t;
}

int NextUndealtSeat(ChosenSeats& chosen) {
    int seat = West;
    for (int s = North; s <= South; ++s) {
        if (!chosen[s]) {
            seat = s;
            break;
        }
    }
    chosen[seat] = true;
    return seat;
}

bool IsCompleteDeal(const DealtHands& hands) {
    std::uint64_t seen = 0;
    for (const CardBuffer& h : hands) {
        // Overflow means Append refused a card at capacity, so the text no longer holds every card
        // given.
        if (h.overflow || h.count != 13) return false;
        for (char c : h.Text()) {
            if (!IsDeckLetter(c) || (seen & CardBit(c))) return false;
            seen |= CardBit(c);
        }
    }
    // Requires that the bits seen are exactly bits 0 to 51, the whole deck.
    return seen == (std::uint64_t(1) << 52) - 1;
}

TDealer::TDealer() { ResetDirected(); }

void TDealer::ResetDirected() {
    shapeMode_ = false;
    directedHand_ = -1;
    firstDirected_ = -1;
    secondDirected_ = -1;
    order_ = {North, East, South, West};
    table_.Clear();
}

bool TDealer::PrepareDealer(const DealerSetup& setup) {
    // Nothing of an earlier run may steer this one.
    ResetDirected();
    // prepared_ stays false on every early false return, so DealOneDeal then gives InternalError.
    prepared_ = false;
    dealFactor_ = 1.0;
    attemptFactor_ = 0.0;

    // Every seat is checked before setup_ is replaced, so a rejected setup leaves the old setup_
    // in place but unprepared.
    std::uint64_t seen = 0;
    for (const DealerSeat& seat : setup.seats) {
        if (seat.fixedCards.size() > 13) return false;
        if (!seat.usesPatterns && seat.fixedCards.size() != 13) return false;
        for (char c : seat.fixedCards) {
            if (!IsDeckLetter(c) || (seen & CardBit(c))) return false;
            seen |= CardBit(c);
        }
    }
    setup_ = setup;

    // The pattern hand whose HCP range is rarest.
    double hcpPercent = 99.99;
    // With no pattern hand, hcpPercent stays 99.99 and North stays chosen; the test after the
    // shape loop then keeps plain dealing.
    int rareHcpHand = North;
    for (int h = North; h <= West; ++h) {
        const DealerSeat& seat = setup.seats[h];
        if (!seat.usesPatterns) continue;
        double p = 0.0;
        // Only HCP 0..37 are summed, and the sum is held at 100 at most.
        for (int x = std::max(seat.minHCP, 0); x <= std::min(seat.maxHCP, 37); ++x) p += kHCPPercent[x];
        p = std::min(p, 100.0);
        if (p < hcpPercent) {
            hcpPercent = p;
            rareHcpHand = h;
        }
    }

    prepared_ = true;
    // Set before the brute-force return, so plain dealing is still scaled for the fixed cards.
    dealFactor_ = DealSpaceFactor(setup);
    if (setup.bruteForce) return true;

    // The two pattern hands whose shapes are rarest.
    double p1 = 101.0, p2 = 101.0;
    int first = -1, second = -1;
    for (int h = North; h <= West; ++h) {
        if (!setup.seats[h].usesPatterns) continue;
        const double p = ShapeProbability(setup, h);
        // Keeps the two smallest probabilities: a new minimum pushes the old first into second
        // place.
        if (p < p1) {
            p2 = p1;
            second = first;
            p1 = p;
            first = h;
        } else if (p < p2) {
            p2 = p;
            second = h;
        }
    }

    // Directing is chosen only when the rarer of shape and HCP is rare enough. For p1 = 50 and
    // hcpPercent = 99.99 the product is 4999.5, within 9500, so shape mode follows. With no
    // pattern hand, 101 * 99.99 = 10098.99 keeps plain dealing, as do two values within 0.01 of
    // each other.
    if (!(std::fabs(p1 - hcpPercent) >= 0.01 && p1 * hcpPercent <= 9500.0)) return true;

    if (p1 < hcpPercent) {
        // Lengths of two hands are drawn together; with a single pattern hand
        // there is no pair, and plain dealing serves.
        if (first < 0 || second < 0 || first == second) return true;
        const TableWeights w = BuildShapeTable(setup, first, second, table_);
        if (table_.Empty() || w.sum == 0) {
            table_.Clear();
            return true;
        }
        shapeMode_ = true;
        directedHand_ = first;
        firstDirected_ = first;
        secondDirected_ = second;
        // allWays / sum is the inverse of the share of plain holdings the table covers. A table
        // covering 2% multiplies dealFactor_ by 50.
        dealFactor_ = w.allWays * dealFactor_ / static_cast<double>(w.sum);
    } else {
        const DealerSeat& seat = setup.seats[rareHcpHand];
        // The range is lowered by the fixed honours' HCP because the table draws only the honours
        // still free.
        const int fixedHcp = HonourHCP(seat.fixedCards);
        const TableWeights w =
            BuildHonourTable(setup, rareHcpHand, seat.minHCP - fixedHcp, seat.maxHCP - fixedHcp, table_);
        // No holding reaches the range: no deal can meet it, and drawing from
        // nothing would bend the deals; plain dealing lets the run's limit end it.
        if (table_.Empty() || w.sum == 0) {
            table_.Clear();
            return true;
        }
        directedHand_ = rareHcpHand;
        // The rarest shape hand, when it is not the HCP hand, is dealt second; it gets no drawn
        // cards, only that place in the order.
        if (rareHcpHand != first) second = first;
        firstDirected_ = rareHcpHand;
        secondDirected_ = second == rareHcpHand ? -1 : second;
        dealFactor_ = w.allWays * dealFactor_ / static_cast<double>(w.sum);
    }

    // The directed hands come first so their draw sees every free card; NextUndealtSeat fills the
    // remaining places.
    ChosenSeats chosen{false, false, false, false};
    order_[0] = firstDirected_;
    chosen[firstDirected_] = true;
    if (secondDirected_ >= 0) {
        order_[1] = secondDirected_;
        chosen[secondDirected_] = true;
    } else {
        order_[1] = NextUndealtSeat(chosen);
    }
    order_[2] = NextUndealtSeat(chosen);
    order_[3] = NextUndealtSeat(chosen);
    return true;
}

// Runs at the start of each deal: it empties dealt_, reshuffles every suit and gives back each
// hand's fixed cards, marking them dealt so no later step hands them out again.
void TDealer::ResetDeal(std::mt19937& gen) {
    dealt_ = 0;
    for (int s = 0; s < 4; ++s) {
        shuffled_[s] = kFullSuits[s];
        ShuffleLetters(shuffled_[s].data(), 13, gen);
    }
    attemptFactor_ = dealFactor_;
    for (int h = 0; h < 4; ++h) {
        hands_[h].Clear();
        for (char c : setup_.seats[h].fixedCards) hands_[h].Append(c);
        RemoveCards(setup_.seats[h].fixedCards);
    }
}

void TDealer::RemoveCards(std::string_view letters) {
    for (char c : letters)
        if (IsDeckLetter(c)) RemoveCard(c);
}

std::string TDealer::RemainingCards(int suit) const {
    std::string t;
    for (char c : shuffled_[suit])
        if (!IsDealt(c)) t += c;
    return t;
}

// Writes every letter but advances only past undealt ones, so dealt letters are overwritten; out
// needs room for 52.
int TDealer::GatherRemaining(char* out) const {
    int n = 0;
    for (const auto& suit : shuffled_)
        for (char c : suit) {
            out[n] = c;
            n += IsDealt(c) ? 0 : 1;
        }
    return n;
}

void TDealer::DealRest(int hand, int step, int count, std::mt19937& gen) {
    char t[52];
    const int n = GatherRemaining(t);
    if (step == 3) {
        // At step 3 the last hand takes every remaining card without a further shuffle, and dealt_
        // becomes the full deck.
        for (int i = 0; i < n; ++i) hands_[hand].Append(t[i]);
        dealt_ = (std::uint64_t(1) << 52) - 1;
        return;
    }
    // Shuffling across suits makes the taken cards a random pick of all remaining ones; a count
    // above what is left takes only what is left.
    ShuffleLetters(t, n, gen);
    const int take = std::min(count, n);
    for (int i = 0; i < take; ++i) {
        hands_[hand].Append(t[i]);
        RemoveCard(t[i]);
    }
}

bool TDealer::DealShapePayload(std::uint64_t payload) {
    const int seats[2] = {firstDirected_, secondDirected_};
    for (int k = 0; k < 2; ++k) {
        for (int s = 0; s < 4; ++s) {
            // Field 4*k + 3 - s matches BuildShapeTable's packing, with suit 3 in the lowest
            // field, so each length goes to its own suit.
            int n = ShapePayloadLength(payload, 4 * k + 3 - s);
            if (n == 0) continue;
            const std::uint64_t suitBits = std::uint64_t(0x1FFF) << (13 * s);
            // Fails when the suit has fewer undealt cards than the length; cards already appended
            // stay, and DealOneDeal drops the attempt.
            if (13 - std::popcount(dealt_ & suitBits) < n) return false;
            // The first n undealt cards of a shuffled suit are a random n of them.
            for (char c : shuffled_[s]) {
                if (IsDealt(c)) continue;
                hands_[seats[k]].Append(c);
                RemoveCard(c);
                if (--n == 0) break;
            }
        }
    }
    return true;
}

bool TDealer::DealShapePair(std::mt19937& gen) {
    if (table_.Empty() || firstDirected_ < 0 || secondDirected_ < 0) return false;
    return DealShapePayload(table_.Draw(gen).payload);
}

void TDealer::DealHonours(int hand, std::mt19937& gen) {
    if (!table_.Empty()) {
        // Bit i of the drawn mask names kHonourLetters[i], the order HonourSearch built.
        // DealNonHonours then adds only non-honours, so the hand's free honours are exactly those
        // drawn; a payload of 0 adds none.
        const std::uint64_t honours = table_.Draw(gen).payload;
        for (int i = 0; i < 16; ++i) {
            if (!(honours >> i & 1)) continue;
            hands_[hand].Append(kHonourLetters[i]);
            RemoveCard(kHonourLetters[i]);
        }
    }
    DealNonHonours(hand, gen);
}

void TDealer::DealNonHonours(int hand, std::mt19937& gen) {
    CardBuffer& h = hands_[hand];
    // When too few non-honours remain, the hand stays short and DealOneDeal's DealRest tops it up
    // with any cards.
    if (h.count >= 13) return;
    char t[52];
    const int n = GatherRemaining(t);
    ShuffleLetters(t, n, gen);
    for (int i = 0; i < n && h.count < 13; ++i) {
        if (IsHonourLetter(t[i])) continue;
        h.Append(t[i]);
        RemoveCard(t[i]);
    }
}

DealStatus TDealer::DealOneDeal(std::mt19937& gen) {
    if (!prepared_) {
        attemptFactor_ = 0.0;
        return DealStatus::InternalError;
    }
    ResetDeal(gen);
    // Steps follow order_. In shape mode step 0 fills both directed hands, so the extra ++i skips
    // the second, already full hand, and the last step takes whatever is left.
    for (int i = 0; i < 4; ++i) {
        const int h = order_[i];
        bool pairDealt = false;
        if (i == 0 && directedHand_ >= 0) {
            if (shapeMode_) {
                // A failed draw is an attempt of its own: the run counts it and
                // keeps control of its limit and of Esc.
                if (!DealShapePair(gen)) {
                    attemptFactor_ = 0.0;
                    return DealStatus::DrawFailed;
                }
                pairDealt = true;
            } else {
                DealHonours(h, gen);
            }
        }
        // Zero for a full hand, such as a Use Cards hand, which then gets nothing more.
        const int n = 13 - hands_[h].count;
        if (n > 0) DealRest(h, i, n, gen);
        if (pairDealt) ++i;
    }
    if (!IsCompleteDeal(hands_)) {
        attemptFactor_ = 0.0;
        return DealStatus::InternalError;
    }
    return DealStatus::Dealt;
}

DealerSetup DealerSetupFrom(const SeatConditions& conditions, bool bruteForce) {
    DealerSetup setup;
    setup.bruteForce = bruteForce;
    for (int h = 0; h < 4; ++h) {
        const HandConditions& c = conditions[h];
        DealerSeat& seat = setup.seats[h];
        seat.usesPatterns = c.UsesPatterns;
        seat.fixedCards = c.FixedCards;
        seat.minHCP = c.MinHCP;
        seat.maxHCP = c.MaxHCP;
        seat.minLength = c.MinLength;
        seat.maxLength = c.MaxLength;
    }
    return setup;
}

// FixedHonourHCP is stored and the reports are made before the dealer's own check, so both happen
// even when it returns false.
bool PrepareDealer(TDealer& dealer, const SeatConditions& conditions, SeatHands& hands, bool bruteForce,
                   const PatternCheckTexts& texts, Diagnostics& messages) {
    const DealerSetup setup = DealerSetupFrom(conditions, bruteForce);
    StoreFixedHonourHCP(setup, hands);
    CheckAlwaysCards(conditions, texts, messages);
    return dealer.PrepareDealer(setup);
}

void CopyDealtCards(const TDealer& dealer, SeatHands& hands) {
    for (int h = 0; h < 4; ++h) hands[h].DealtCards.assign(dealer.DealtCards(h));
}

void StoreFixedHonourHCP(const DealerSetup& setup, SeatHands& hands) {
    for (int h = 0; h < 4; ++h)
        hands[h].FixedHonourHCP = setup.seats[h].usesPatterns ? HonourHCP(setup.seats[h].fixedCards) : 0;
}

}  // namespace vm
