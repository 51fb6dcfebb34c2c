#pragma once
// Calls and contracts as one integer (ContractCode) or a parsed record, and
// their text forms for files, grids, bid boxes and the contract chooser.
//
// ContractCode: 0 redouble, 1 double, 2 pass (also "no contract"),
// 3 + 5 * (level - 1) + strain an undoubled contract (3 = 1C .. 37 = 7NT),
// +36 doubled, +72 redoubled. 38 is what an unreadable contract text yields.
#include "engine/Bridge.h"

#include <string>
#include <string_view>

namespace vm {

using ContractCode = int;

constexpr ContractCode kRedoubleCode = 0;
constexpr ContractCode kDoubleCode = 1;
constexpr ContractCode kPassCode = 2;
constexpr ContractCode kUnreadableCode = 38;

// A fresh record means "no contract": the level and strain agree with what
// ContractLevel and ContractStrain report for the pass code.
struct tContractRecord {
    int level = 0;  // 1..7; 0 when there is no contract
    int strain = NT;
    int declarer = North;
    int doubles = 0;  // 0 undoubled, 1 doubled, 2 redoubled
    ContractCode code = kPassCode;

    friend bool operator==(const tContractRecord&, const tContractRecord&) = default;
};

// Level 0 or less gives pass whatever the rest; a level above 7 counts as 7.
ContractCode MakeContractCode(int level, int strain, int doubled);
ContractCode UndoubledCode(ContractCode code);
int DoubledState(ContractCode code);
// 1..7, or 0 for the calls and anything that is not a contract.
int ContractLevel(ContractCode code);
// 0..4, or 4 (no trump) for the calls and anything that is not a contract.
int ContractStrain(ContractCode code);

// Contract or call text of a PBN, LIN or SQL file or a grid cell; every text
// it cannot read gives 38.
ContractCode ContractFromText(std::string_view text);
// Short hand-condition text: level digit, strain letter, declarer letter and
// an "X" per doubling, "!" markup allowed. A text it cannot read leaves a
// fresh record (no contract).
void ParseContractText(std::string_view text, tContractRecord& record);

// Undoubled codes only; anything else gives "??".
std::string BidCodeToText(ContractCode code, bool longPass);
std::string ContractCodeToText(ContractCode code);
// Text of the bidding-analysis grids and their CSV files.
std::string BidBoxText(ContractCode code, bool markup);
// Text of the contract chooser in suit markup; a declarer of 0..3 appends a
// blank and that seat's translated letter.
std::string ContractMarkupText(ContractCode code, int declarer, const BridgeTexts& texts);

}  // namespace vm
