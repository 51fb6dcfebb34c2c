#pragma once
// The lines of a PBN text as the reader takes them: blank lines and "<pre>"
// lines before the first line of text, and blank lines and "</pre>" lines
// after the last, are left out. Lines are drawn from a source one at a time;
// only a run of lines that may turn out to be the text's end is held back
// (equal lines of it counted, not copied), so memory does not grow with the
// file.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

class PBNLines {
public:
    // source puts the next line into its argument; false at the end.
    using Source = std::function<bool(std::string&)>;
    explicit PBNLines(Source source);

    // The next line into line; false when the text is used up. The string
    // given in may be kept for a later line: no line costs an allocation
    // once the strings are long enough.
    bool next(std::string& line);
    // The line after the one last given, nullptr when there is none.
    const std::string* peek();

private:
    struct Run {
        std::string line;
        std::size_t count = 0;
    };
    // Whether a line is given only when text follows it.
    static bool mayEnd(std::string_view line);
    bool ensure();
    // The held run at index i from the front.
    Run& held(std::size_t i) { return runs_[(head_ + i) % runs_.size()]; }
    // incoming_ as a new run at the back.
    void hold();

    Source source_;
    // The held runs, a ring: a run given out leaves its string's storage
    // for the runs after it.
    std::vector<Run> runs_;
    std::size_t head_ = 0;
    std::size_t heldCount_ = 0;
    std::string incoming_;
    // Lines at the front of the held runs known to be followed by text.
    std::size_t confirmed_ = 0;
    bool started_ = false;
    bool sourceDone_ = false;
};

}  // namespace vm
