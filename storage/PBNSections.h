#pragma once
// The sections of a PBN deal (auction, play and the tables): their lines are
// collected here while the PBN reader hands them over, and each section is
// stored as one value under its tag when it is complete. The reader derives
// from this class and shares its working state.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "storage/FillUnit.h"

namespace vm {

// A call or contract in the form the database keeps: "1N" becomes "1NT",
// "p" and "pass" become "Pass", everything else is upper case.
std::string NormalCallForm(std::string_view text);

// What a section's tag starts: the values of TBDB::TableKind.
enum PBNState : int {
    psTags = 0,
    psCommentBlock = 1,
    psContinuedTag = 2,
    psAuction = 3,
    psPlay = 4,
    psOptimumPlayTable = 5,
    psOptimumResultTable = 6,
    psFirstRawTable = 7,
    psLastTable = 10
};

class PBNSections {
public:
    explicit PBNSections(TFillRecord& deal) : deal_(deal) {}
    virtual ~PBNSections() = default;
    PBNSections(const PBNSections&) = delete;
    PBNSections& operator=(const PBNSections&) = delete;

protected:
    // Stores one value of the current deal; false when the database failed.
    virtual bool storeValue(const std::string& tag, const std::string& value) = 0;
    // Adds an error report about the line being read.
    virtual void reportError(std::string_view message) = 0;

    // One line of a section, as the reader holds it after any comment at its
    // start.
    void auctionLine(std::string line);
    void playLine(std::string line);
    void tableLine(std::string_view line);
    // A "[" ends an open auction (filled up with passes) or play section.
    void endAuction(bool atTag);
    // The deal's NAGs become those of a stored auction's calls (the items
    // after its first caller), however the auction was given.
    void takeAuctionNags(const std::vector<std::string>& items);
    void endPlay();
    // A table that did not end by itself is kept as its raw lines.
    void storeRawTable();
    bool inTableSection() const { return state_ >= psOptimumPlayTable && state_ <= psLastTable; }

    void addComment(std::string_view text) {
        comments_.emplace_back(text);
        commentFlags_.push_back(static_cast<char>((lineConverted_ ? kCommentConverted : 0) |
                                                  (state_ == psCommentBlock ? kCommentInBlock : 0)));
    }
    // The current deal held bytes that were not UTF-8.
    virtual void noteConverted() = 0;
    // opening is the block's first comment line, for a report should the
    // block not be closed.
    void openCommentBlock(std::string_view opening) {
        savedState_ = state_;
        state_ = psCommentBlock;
        commentOpenLine_ = lineIndex_;
        commentOpenText_.assign(opening.substr(0, 80));
    }
    static bool isBlankLine(std::string_view line) { return line.empty() || line == " "; }

    TFillRecord& deal_;
    int state_ = psTags;
    int savedState_ = psTags;
    std::string sectionTag_;
    // The tag's value first, then the items or lines of the section.
    std::vector<std::string> sectionLines_;
    std::vector<std::string> comments_;
    // Of each comment line: whether its line held bytes that were not UTF-8,
    // and whether it stands inside a "{" block opened on a line before.
    static constexpr char kCommentConverted = 1;
    static constexpr char kCommentInBlock = 2;
    std::vector<char> commentFlags_;
    // Whether the line being read held bytes that were not UTF-8 (they are
    // read as Windows-1252), and whether a line of the open section did.
    bool lineConverted_ = false;
    bool sectionConverted_ = false;
    // Two-digit NAG numbers of the deal's calls.
    std::vector<std::string> dealNags_;
    int cardsPlayed_ = 0;
    int expectedTableLines_ = 0;
    // Of the line being read: its index in the text, and whether the text
    // ends after it or goes on with a blank line.
    std::size_t lineIndex_ = 0;
    bool nextBlankOrEnd_ = true;
    // Where the open comment block began.
    std::size_t commentOpenLine_ = 0;
    std::string commentOpenText_;

private:
    void addCall(const std::string& token);
    bool playComplete() const;
    void endSection(const std::string& value);
};

}  // namespace vm
