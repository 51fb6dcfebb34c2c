/*
 * Checks the pattern engine from the text of one pattern string up to a loaded hand. Field and
 * number readers are tried on single fields, ParsePatternString on whole strings with every field
 * set, and LoadHandPatterns on one hand's list of strings, where the per-hand card sets, length
 * bounds and fixed cards are built across all patterns. Strings are built with test::Pattern from
 * field-index and text pairs, and Parsed names the hand North and the pattern 1.
 */
#include "engine/Patterns.h"

#include <gtest/gtest.h>

#include <locale>
#include <map>
#include <string>
#include <vector>

#include "engine/ContractCodes.h"
#include "PatternTestSupport.h"

namespace vm {
namespace {

// Parses text as North's pattern 1 and fails the calling test, naming the text, if it is refused;
// the record is returned either way, so later checks still run on it.
tDealRecord Parsed(const std::string& text) {
    tDealRecord r;
    Diagnostics messages;
    EXPECT_TRUE(ParsePatternString(text, "North", 1, r, messages)) << text;
    return r;
}

using test::Pattern;

// The default string is the widest pattern: 48 fields, HCP field 2 at 0-37 and the last field '-'.
// Its parsed record is included, caps ZAR at 80, takes no trump for distribution, counts dummy
// points, and asks for no contract and no combined range.
TEST(Patterns, DefaultPatternHas48FieldsAndReadsAsTheWidestRecord) {
    PatternFields f{};
    int count = 0;
    ASSERT_TRUE(SplitPatternString(DefaultPattern, f, count));
    EXPECT_EQ(count, 48);
    EXPECT_EQ(DefaultPatternField(2), "0-37");
    EXPECT_EQ(DefaultPatternField(47), "-");
    const tDealRecord r = Parsed(std::string(DefaultPattern));
    EXPECT_TRUE(r.Included);
    EXPECT_EQ(r.HCPMax, 37);
    EXPECT_EQ(r.ZARMax, 80.0);
    EXPECT_EQ(r.DistTrump, NT);
    EXPECT_TRUE(r.DummyPts);
    EXPECT_EQ(r.PatContract, kPassCode);
    EXPECT_FALSE(r.HasCombined[0]);
}

TEST(Patterns, PatternRangeReaders) {
    struct Case { int field; const char* text; int min; int max; };
    // Each case sets one field of an otherwise default string. An open upper bound takes the
    // field's own default maximum, so '3+' in field 8 gives 3-4, '4+' in field 13 gives 4-13 and
    // '2+' in field 7 gives 2-5. A bound that is absent or not a number reads as -99, and in
    // '1-2-3' only the minimum survives.
    for (auto c : std::vector<Case>{{2, "12+", 12, 37}, {8, "3+", 3, 4}, {2, "5-", 5, -99}, {2, "", -99, -99},
                                    {2, "12-14", 12, 14}, {2, "13", 13, 13}, {2, "x-5", -99, 5},
                                    {2, "+", -99, 37}, {13, "4+", 4, 13}, {7, "2+", 2, 5}, {2, "1-2-3", 1, -99}}) {
        PatternFields f{};
        int count = 0;
        const std::string text = Pattern({{c.field, c.text}});
        ASSERT_TRUE(SplitPatternString(text, f, count));
        EXPECT_EQ(PatternIntRange(f, c.field), (IntRange{c.min, c.max})) << c.field << " " << c.text;
    }
    struct RealCase { int field; const char* text; double min; double max; };
    // Real fields follow the same rules: '7+' in field 3 takes the default top of 12, '10.25+' in
    // field 6 takes 40, and 'x' or an empty field gives -99 at both ends.
    for (auto c : std::vector<RealCase>{{3, "7+", 7, 12}, {3, "6.5-8.5", 6.5, 8.5}, {5, "x", -99, -99},
                                        {6, "10.25+", 10.25, 40}, {4, "", -99, -99}}) {
        PatternFields f{};
        int count = 0;
        const std::string text = Pattern({{c.field, c.text}});
        ASSERT_TRUE(SplitPatternString(text, f, count)) << text;
        EXPECT_EQ(PatternRealRange(f, c.field), (RealRange{c.min, c.max})) << c.field << " " << c.text;
    }
    // A default field without an upper bound gives 100.
    EXPECT_EQ(PatternIntRange("3+", "4"), (IntRange{3, 4}));
    EXPECT_EQ(PatternIntRange("3+", "x"), (IntRange{3, 100}));
    EXPECT_EQ(PatternRealRange("3+", "-"), (RealRange{3, 100}));
}

// The editor readers take no default field, so an open top is always 100. A missing integer bound
// is -99 and a missing real bound -99.9. Their results therefore differ from the pattern readers'
// for the same text: '12+' gives 12-100 here against 12-37 in field 2.
TEST(Patterns, EditorRangeReadersDifferOnPurpose) {
    struct Case { const char* text; int min; int max; };
    for (auto c : std::vector<Case>{{"12+", 12, 100}, {"12-14", 12, 14}, {"9", 9, 9}, {"", -99, -99}, {"a-3", -99, 3}})
        EXPECT_EQ(ParseIntRange(c.text), (IntRange{c.min, c.max})) << c.text;
    struct RealCase { const char* text; double min; double max; };
    for (auto c : std::vector<RealCase>{{"7+", 7, 100}, {"6.5-8", 6.5, 8}, {"x", -99.9, -99.9}, {"3-y", 3, -99.9}})
        EXPECT_EQ(ParseRealRange(c.text), (RealRange{c.min, c.max})) << c.text;
}

// A locale whose decimal separator is the comma.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
};

TEST(Patterns, RealsUseThePointWhateverTheLocale) {
    // The global locale is swapped for one with a decimal comma and restored at the end. Only
    // EXPECT checks lie in between, so the restore is always reached and later tests see the old
    // locale. The locale takes over the facet, created with a zero reference count, and frees it
    // with its last copy.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    EXPECT_EQ(ReadReal("7.5"), 7.5);
    // '7,5' is refused rather than read as 7.5, so reading does not follow the global locale.
    EXPECT_FALSE(ReadReal("7,5"));
    EXPECT_EQ(FormatReal(7.5), "7.5");
    EXPECT_EQ(FormatReal(12), "12");
    // Formatting drops a zero fraction, joins a range with '-' and collapses equal ends to one
    // number, and the result reads back through ParseRealRange unchanged.
    EXPECT_EQ(FormatRealRange({6.5, 8.25}), "6.5-8.25");
    EXPECT_EQ(FormatRealRange({7, 7}), "7");
    EXPECT_EQ(ParseRealRange(FormatRealRange({6.5, 8.25})), (RealRange{6.5, 8.25}));
    std::locale::global(before);
}

TEST(Patterns, NumbersThatAreNone) {
    // ReadInt takes only an optional minus and digits: a leading blank, a plus sign, a fraction or
    // a number too large to hold each give no value. ReadReal likewise refuses infinities, NaN,
    // exponents and a second point.
    for (const char* text : {"", "x", "1x", " 1", "+1", "1.0", "99999999999"}) EXPECT_FALSE(ReadInt(text)) << text;
    for (const char* text : {"", "inf", "nan", "1e3", "1.2.3"}) EXPECT_FALSE(ReadReal(text)) << text;
    EXPECT_EQ(ReadInt("-3"), -3);
    // A real may start at its point, so '.5' is 0.5.
    EXPECT_EQ(ReadReal(".5"), 0.5);
}

TEST(Patterns, SuitTextToMask) {
    Diagnostics messages;
    // A bad letter is reported under key 'sb_badcard', upper-cased in the text, and skipped; the
    // good letters are still set.
    EXPECT_EQ(SuitTextToMask("akx", &messages), (Holding{1} << Ace) | (Holding{1} << King));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].key, "sb_badcard");
    EXPECT_EQ(messages[0].text, "X is an Illegal Card");
    messages.clear();
    // '-' and an empty text both mean a void and give no message.
    EXPECT_EQ(SuitTextToMask("-", &messages), 0u);
    EXPECT_EQ(SuitTextToMask("", &messages), 0u);
    EXPECT_EQ(SuitTextToMask("2t", &messages), (Holding{1} << 2) | (Holding{1} << Ten));
    EXPECT_TRUE(messages.empty());
    // Each of the three bad letters gives its own message, and none of them sets a bit.
    EXPECT_EQ(SuitTextToMask("vV1", &messages), 0u);
    EXPECT_EQ(messages.size(), 3u);
}

TEST(Patterns, RankLettersToDeck) {
    struct Case { int suit; const char* text; const char* letters; };
    // Upper and lower case give the same letters, one per card. '-' or empty text gives none, and
    // a repeated rank gives its card only once.
    for (auto c : std::vector<Case>{{spade, "AK", "ts"}, {spade, "ak", "ts"}, {club, "2", "A"}, {heart, "T9", "cb"}, {heart, "76", "`_"},
                                    {diamond, "-", ""}, {diamond, "", ""}, {diamond, "AA", "Z"},
                                    // Letters that name no rank give no card, never one of another suit.
                                    {diamond, "vxZ", ""}}) {
        EXPECT_EQ(RankLettersToDeck(c.suit, c.text), c.letters) << c.suit << " " << c.text;
    }
}

TEST(Patterns, HasOnlyDefaultPattern) {
    // True only for a list of exactly one string equal to the default; a second copy, a changed
    // field or an empty list each make it false.
    const std::string d(DefaultPattern);
    EXPECT_TRUE(HasOnlyDefaultPattern({d}));
    EXPECT_FALSE(HasOnlyDefaultPattern({d, d}));
    EXPECT_FALSE(HasOnlyDefaultPattern({Pattern({{2, "0-36"}})}));
    EXPECT_FALSE(HasOnlyDefaultPattern({}));
}

TEST(Patterns, EveryFieldReachesItsRecordField) {
    // Every field is set to a non-default value and traced to its record member. The per-suit
    // fields run club, diamond, heart, spade: 13-16 are lengths, 17-20 honours, 21-24 Always Deal,
    // 25-28 Never Deal and 29-32 suit values. Fields 36-41 fill the relative lengths and 42-47 the
    // combined ranges.
    const tDealRecord r = Parsed(Pattern({{0, "1"},      {1, "2"},       {2, "12-14"},   {3, "6.5-8"},  {4, "30+"},
                                          {5, "13-15.5"}, {6, "11.5+"},  {7, "2-3"},     {8, "1"},      {9, "2+"},
                                          {10, "3-5"},   {11, "2"},      {12, "1"},      {13, "2-4"},   {14, "3"},
                                          {15, "4+"},    {16, "0-3"},    {17, "23"},     {18, "x"},     {19, "35"},
                                          {20, "-"},     {21, "AK"},     {22, "-"},      {23, "q"},     {24, "-"},
                                          {25, "-"},     {26, "2"},      {27, "-"},      {28, "JT"},    {29, "1"},
                                          {30, "0"},     {31, "x"},      {32, "1"},      {33, "1"},     {34, "18"},
                                          {35, "3NS"},   {36, "1"},      {37, "2"},      {38, "3"},     {39, "4"},
                                          {40, "5"},     {41, "x"},      {42, "10-13"},  {43, "8"},     {44, "-"},
                                          {45, "-"},     {46, "-"},      {47, "x"}}));
    // Field 0 at '1' leaves the record excluded, where the default string gives an included one.
    EXPECT_FALSE(r.Included);
    EXPECT_EQ(r.Rule, 2);
    EXPECT_EQ(r.HCPMin, 12);
    EXPECT_EQ(r.HCPMax, 14);
    EXPECT_EQ(r.LTCMin, 6.5);
    EXPECT_EQ(r.LTCMax, 8);
    EXPECT_EQ(r.ZARMin, 30);
    EXPECT_EQ(r.ZARMax, 80);
    EXPECT_EQ(r.TPMin, 13);
    EXPECT_EQ(r.TPMax, 15.5);
    EXPECT_EQ(r.KRMin, 11.5);
    EXPECT_EQ(r.KRMax, 40);
    EXPECT_EQ(r.KeyCardsMin, 2);
    EXPECT_EQ(r.KeyCardsMax, 3);
    EXPECT_EQ(r.AcesMin, 1);
    EXPECT_EQ(r.AcesMax, 1);
    EXPECT_EQ(r.KingsMin, 2);
    EXPECT_EQ(r.KingsMax, 4);
    EXPECT_EQ(r.ControlsMin, 3);
    EXPECT_EQ(r.ControlsMax, 5);
    // Field 11 at '2' picks hearts for the distribution trump, and field 12 at '1' turns dummy
    // points off.
    EXPECT_EQ(r.DistTrump, heart);
    EXPECT_FALSE(r.DummyPts);
    // The club minimum is raised to the two Always Deal clubs.
    EXPECT_EQ(r.SuitLengths, (std::array<std::array<int, 2>, 4>{{{2, 4}, {3, 3}, {4, 13}, {0, 3}}}));
    // Honour fields read as count then top: '23' asks for 2 of the top 3 clubs, whose mask is A, K
    // and Q, and '35' asks for 3 of the top 5 hearts. 'x' and '-' give 0 and 0.
    EXPECT_EQ(r.HonourCount, (std::array<int, 4>{2, 0, 3, 0}));
    EXPECT_EQ(r.HonourTop, (std::array<int, 4>{3, 0, 5, 0}));
    EXPECT_EQ(r.HonourMask[club], (Holding{1} << Ace) | (Holding{1} << King) | (Holding{1} << Queen));
    // Always and Never Deal cards are kept as deck letters, suits in field order and ranks as
    // written, beside a per-suit mask of the same cards.
    EXPECT_EQ(r.AlwaysDeal, (std::string{DeckLetter(club, Ace), DeckLetter(club, King), DeckLetter(heart, Queen)}));
    EXPECT_EQ(r.NeverDeal, (std::string{DeckLetter(diamond, 2), DeckLetter(spade, Jack), DeckLetter(spade, Ten)}));
    EXPECT_EQ(r.AlwaysMask[heart], Holding{1} << Queen);
    EXPECT_EQ(r.NeverMask[spade], (Holding{1} << Jack) | (Holding{1} << Ten));
    // Suit value flags read '1' as true and '0' or 'x' as false.
    EXPECT_EQ(r.SuitValues, (std::array<bool, 4>{true, false, false, true}));
    EXPECT_TRUE(r.Balanced);
    // Field 33 at '1' asks for a balanced hand, and field 34 gives 18 allowances.
    EXPECT_EQ(r.BalancedAllowances, 18);
    // '3NS' reads as level 3, no trump, undoubled, declared by South.
    EXPECT_EQ(r.PatContract, MakeContractCode(3, NT, 0));
    EXPECT_EQ(r.PatDeclarer, South);
    // The relative lengths keep 1 to 5 from fields 36-40 and read the 'x' in field 41 as 0.
    EXPECT_EQ(r.RelativeLengths, (std::array<int, 6>{1, 2, 3, 4, 5, 0}));
    // The combined HCP text is kept as written beside its range. '8' gives 8-8, and '-' leaves a
    // combined slot unused.
    EXPECT_EQ(r.CombinedHCP[0], "10-13");
    EXPECT_EQ(r.Combined[0], (IntRange{10, 13}));
    EXPECT_EQ(r.Combined[1], (IntRange{8, 8}));
    EXPECT_EQ((std::array<bool, 6>{r.HasCombined}), (std::array<bool, 6>{true, true, false, false, false, true}));
    // A combined field that is no number asks for exactly 0.
    EXPECT_EQ(r.Combined[5], (IntRange{0, 0}));
}

TEST(Patterns, OtherFallbacksOfSingleFields) {
    // Distribution trump that is no number reads as no trump; "5-" of a
    // combined field reads its missing bound as 0.
    const tDealRecord r = Parsed(Pattern({{11, "x"}, {12, "2"}, {42, "5-"}, {35, "2SEX"}}));
    EXPECT_EQ(r.DistTrump, NT);
    // Field 12 at '2' also turns dummy points off.
    EXPECT_FALSE(r.DummyPts);
    EXPECT_EQ(r.Combined[0], (IntRange{5, 0}));
    // '2SEX' is two spades doubled by East; one X gives 1 in the third argument, as 'XX' gives 2
    // further down.
    EXPECT_EQ(r.PatContract, MakeContractCode(2, spade, 1));
    EXPECT_EQ(r.PatDeclarer, East);
    // A number that names no strain is no trump as well.
    for (const char* t : {"5", "7", "-1", "2147483647"})
        EXPECT_EQ(Parsed(Pattern({{11, t}})).DistTrump, NT) << t;
    // '0' is read as clubs, unlike the out-of-range numbers above.
    EXPECT_EQ(Parsed(Pattern({{11, "0"}})).DistTrump, club);
}

TEST(Patterns, RefusedPatternStringsNameHandAndPattern) {
    std::string d(DefaultPattern);
    struct Case { std::string text; const char* why; };
    // Each string is refused for a different reason: one field too many or too few, an empty
    // string counted as one field, a field 1 that is empty or not a number, and a fraction in
    // integer field 34.
    for (const auto& c : std::vector<Case>{{d + ",-", "49 fields"},
                                           {d.substr(0, d.rfind(',')), "47 fields"},
                                           {"", "1 fields"},
                                           {Pattern({{1, "x"}}), "field 1"},
                                           {Pattern({{1, ""}}), "field 1"},
                                           {Pattern({{34, "1.5"}}), "field 34"},
                                           // A real written with a decimal comma splits its field.
                                           {Pattern({{3, "7,5"}}), "49 fields"}}) {
        tDealRecord r;
        r.HCPMin = 7;
        Diagnostics messages;
        EXPECT_FALSE(ParsePatternString(c.text, "West", 3, r, messages)) << c.text;
        EXPECT_EQ(r.HCPMin, 7) << "the record is left alone";
        ASSERT_EQ(messages.size(), 1u);
        const std::string& m = messages[0].text;
        // The single message names the hand and the pattern number passed in, the reason, and the
        // refused text itself.
        EXPECT_NE(m.find("West, pattern 3"), std::string::npos) << m;
        EXPECT_NE(m.find(c.why), std::string::npos) << m;
        EXPECT_NE(m.find(c.text), std::string::npos) << m;
    }
}

// One hand in pattern mode with the given strings.
HandConditions PatternHand(std::vector<std::string> patterns) {
    HandConditions h;
    h.UsesPatterns = true;
    h.PatternStrings = std::move(patterns);
    return h;
}

TEST(Patterns, PatternContract) {
    HandConditions h = PatternHand({std::string(DefaultPattern), Pattern({{35, "4HWXX"}})});
    // Index 0 holds the default, which asks for a pass with no declarer. '4HWXX' is four hearts
    // redoubled by West. An index past the loaded strings, here 7, also gives a pass.
    EXPECT_EQ(PatternContract(h, 0).code, kPassCode);
    EXPECT_FALSE(PatternContract(h, 0).hasDeclarer);
    EXPECT_EQ(PatternContract(h, 1).code, MakeContractCode(4, heart, 2));
    EXPECT_EQ(PatternContract(h, 1).declarer, West);
    EXPECT_EQ(PatternContract(h, 7).code, kPassCode);
}

TEST(Patterns, PatternTrumpsOfTheLoadedPatterns) {
    THands hand(North);
    HandConditions h = PatternHand({Pattern({{11, "3"}}), std::string(DefaultPattern), Pattern({{11, "0"}})});
    Diagnostics messages;
    ASSERT_TRUE(LoadHandPatterns(h, hand, messages));
    // Trumps are listed in load order: '3' is spades, the default is no trump and '0' is clubs.
    EXPECT_EQ(PatternTrumps(h), (std::vector<int>{spade, NT, club}));
    EXPECT_EQ(hand.PatternTrump("2~3~1~1", PatternTrumps(h)), NT);
    EXPECT_EQ(hand.PatternTrump("3~1~1~1", PatternTrumps(h)), club);
}

TEST(Patterns, LoadRaisesLengthToAlwaysCards) {
    THands hand(North);
    // Spade Always Deal 'AK' together with spade length '0-1' makes a minimum above the maximum.
    HandConditions h = PatternHand({Pattern({{24, "AK"}, {16, "0-1"}})});
    hand.Suits[club].Holding = 0x1C;
    Diagnostics messages;
    ASSERT_TRUE(LoadHandPatterns(h, hand, messages));
    // The record's spade minimum rises to the two fixed spades but its maximum stays 1, while the
    // hand-wide bound is raised to 2.
    EXPECT_EQ(h.Patterns[0].SuitLengths[spade][0], 2);
    EXPECT_EQ(h.Patterns[0].SuitLengths[spade][1], 1);
    EXPECT_EQ(h.FixedCards, "ts");
    EXPECT_EQ(h.FixedCount, (std::array<int, 4>{0, 0, 0, 2}));
    EXPECT_EQ(h.MinLength[spade], 2);
    EXPECT_EQ(h.MaxLength[spade], 2) << "raised to the fixed cards";
    EXPECT_FALSE(h.Patterns[0].DefaultOnly);
    EXPECT_EQ(hand.Suits[club].Holding, 0u) << "pattern mode clears the holdings";
}

TEST(Patterns, LoadKeepsCardsCommonToEveryPattern) {
    THands hand(North);
    // The first pattern fixes the spade ace, bars the diamond K and Q and asks for 3-5 clubs. The
    // second, excluded by field 0, fixes the spade K and A, bars the diamond Q and asks for 1-2
    // clubs.
    HandConditions h = PatternHand({Pattern({{24, "A"}, {26, "KQ"}, {13, "3-5"}}),
                                   Pattern({{0, "1"}, {24, "ka"}, {26, "q"}, {13, "1-2"}})});
    Diagnostics messages;
    ASSERT_TRUE(LoadHandPatterns(h, hand, messages));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(h.PatternCount, 2);
    // AlwaysCards holds only the card that every pattern fixes, the spade ace.
    // AnyPatternAlwaysCards joins each pattern's cards in turn, one letter and then two, keeping
    // the repeat. NeverCards holds only the diamond queen, which both patterns bar.
    EXPECT_EQ(h.AlwaysCards, "t");
    EXPECT_EQ(h.AnyPatternAlwaysCards, "tst");
    EXPECT_EQ(h.NeverCards, std::string(1, DeckLetter(diamond, Queen)));
    EXPECT_EQ(h.FixedCards, "t");
    EXPECT_EQ(h.FixedCount, (std::array<int, 4>{0, 0, 0, 1}));
    // Excluded patterns count in the bounds here; the checks replace them.
    EXPECT_EQ(h.MinLength, (std::array<int, 4>{1, 0, 0, 1}));
    // The club bounds span both patterns, minimum 1 and maximum 5; the spade minimum of 1 is the
    // fixed ace, and the other maxima stay 13.
    EXPECT_EQ(h.MaxLength, (std::array<int, 4>{5, 13, 13, 13}));
}

TEST(Patterns, LoadMarksTheDefaultPatternAlone) {
    THands hand(East);
    HandConditions h = PatternHand({std::string(DefaultPattern)});
    Diagnostics messages;
    ASSERT_TRUE(LoadHandPatterns(h, hand, messages));
    // DefaultOnly is set only while the default is the hand's sole string; after a second copy is
    // added, reloading clears it on both.
    EXPECT_TRUE(h.Patterns[0].DefaultOnly);
    h.PatternStrings.push_back(std::string(DefaultPattern));
    ASSERT_TRUE(LoadHandPatterns(h, hand, messages));
    EXPECT_FALSE(h.Patterns[0].DefaultOnly);
    EXPECT_FALSE(h.Patterns[1].DefaultOnly);
}

TEST(Patterns, ARefusedStringLeavesTheHandAsItWas) {
    THands hand(South);
    HandConditions h = PatternHand({Pattern({{2, "12-14"}, {24, "A"}})});
    Diagnostics messages;
    ASSERT_TRUE(LoadHandPatterns(h, hand, messages));
    // A copy of the loaded state, taken before the failing reload, for comparison afterwards.
    const HandConditions before = h;
    hand.Suits[heart].Holding = 0x70;
    // The first string is valid, but the second has a non-number in field 1 and the third an extra
    // field. The whole list is therefore refused, and even the valid string is not applied.
    h.PatternStrings = {Pattern({{2, "20+"}, {23, "K"}}), Pattern({{1, "x"}}), std::string(DefaultPattern) + ",0"};
    EXPECT_FALSE(LoadHandPatterns(h, hand, messages));
    ASSERT_EQ(messages.size(), 2u) << "every refused string is named";
    EXPECT_NE(messages[0].text.find("South, pattern 2"), std::string::npos);
    EXPECT_NE(messages[1].text.find("South, pattern 3"), std::string::npos);
    EXPECT_EQ(h.PatternCount, 1);
    EXPECT_EQ(h.Patterns[0].HCPMin, 12);
    EXPECT_EQ(h.Patterns[0].AlwaysDeal, "t");
    EXPECT_EQ(h.AlwaysCards, before.AlwaysCards);
    EXPECT_EQ(h.AnyPatternAlwaysCards, before.AnyPatternAlwaysCards);
    EXPECT_EQ(h.FixedCards, before.FixedCards);
    EXPECT_EQ(h.FixedCount, before.FixedCount);
    EXPECT_EQ(h.MinLength, before.MinLength);
    EXPECT_EQ(h.MaxLength, before.MaxLength);
    EXPECT_EQ(h.PatternStrings.size(), 3u) << "the user's texts are not touched";
    // The refused load does not clear holdings, unlike a successful pattern-mode load.
    EXPECT_EQ(hand.Suits[heart].Holding, 0x70u);
}

TEST(Patterns, AFiftyFirstPatternIsReported) {
    std::vector<std::string> strings;
    // i % 38 keeps each HCP value inside 0-37; the 52 strings are two more than the 50 a hand
    // keeps.
    for (int i = 0; i < 52; ++i) strings.push_back(Pattern({{2, std::to_string(i % 38)}}));
    THands hand(West);
    HandConditions h = PatternHand(strings);
    Diagnostics messages;
    // Surplus strings are dropped from PatternStrings too, and each is named in its own message.
    // The load still succeeds with the first 50.
    ASSERT_TRUE(LoadHandPatterns(h, hand, messages));
    EXPECT_EQ(h.PatternCount, 50);
    EXPECT_EQ(h.PatternStrings.size(), 50u);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].text.find("West, pattern 51"), std::string::npos);
    EXPECT_NE(messages[0].text.find(strings[50]), std::string::npos);
    EXPECT_NE(messages[1].text.find("West, pattern 52"), std::string::npos);
    EXPECT_EQ(h.Patterns[49].HCPMin, 49 % 38);
}

TEST(Patterns, LoadUseCards) {
    THands hand(North);
    HandConditions h;
    // In card mode each text is one suit, in club, diamond, heart, spade order. 'z' is reported
    // and skipped, and the repeated spade jack counts once.
    h.UseCardsText = {"akq2", "-", "t98z", "jJ"};
    Diagnostics messages;
    ASSERT_TRUE(LoadHandPatterns(h, hand, messages));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Z is an Illegal Card");
    EXPECT_EQ(hand.Suits[club].Holding,
              (Holding{1} << Ace) | (Holding{1} << King) | (Holding{1} << Queen) | (Holding{1} << 2));
    EXPECT_EQ(hand.Suits[diamond].Holding, 0u);
    EXPECT_EQ(h.FixedCards, (std::string{DeckLetter(club, Ace), DeckLetter(club, King), DeckLetter(club, Queen),
                                         DeckLetter(club, 2), DeckLetter(heart, Ten), DeckLetter(heart, 9),
                                         DeckLetter(heart, 8), DeckLetter(spade, Jack)}));
    EXPECT_EQ(h.FixedCount, (std::array<int, 4>{4, 0, 3, 1}));
    // Lengths are pinned exactly to the cards given, and card mode records no always cards.
    EXPECT_EQ(h.MinLength, h.FixedCount);
    EXPECT_EQ(h.MaxLength, h.FixedCount);
    EXPECT_TRUE(h.AlwaysCards.empty());
    EXPECT_TRUE(h.AnyPatternAlwaysCards.empty());
}

}  // namespace
}  // namespace vm
