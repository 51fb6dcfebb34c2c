#pragma once
// The lines of a PBN text as the reader takes them: blank lines and "<pre>"
// lines before the first line of text, and blank lines and "</pre>" lines
// after the last, are left out. Lines are drawn from a source one at a time;
// only a run of lines that may turn out to be the text's end is held back
// (equal lines of it counted, not copied), and the lines up to one that the
// reader looks ahead to, so memory does not grow with the file.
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
    // The line of that index (the first line given is line 0), when it is
    // not given yet; nullptr when it is, or when the text ends before it.
    // Asked in the order of the text, each costs a step. The lines after the
    // text's last line of text may be given too: they are blank or "</pre>".
    const std::string* at(std::size_t index);

private:
    struct Run {
        std::string line;
        std::size_t count = 0;
    };
    // Whether a line is given only when text follows it.
    static bool mayEnd(std::string_view line);
    bool ensure();
    // Holds the source's next line; false at its end.
    bool pull();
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
    // The lines the held runs hold, and the lines given.
    std::size_t heldLines_ = 0;
    std::size_t given_ = 0;
    std::string incoming_;
    // Lines at the front of the held runs known to be followed by text.
    std::size_t confirmed_ = 0;
    bool started_ = false;
    bool sourceDone_ = false;
    // Where at() looked last: a held run and the index of its first line.
    std::size_t cursorRun_ = 0;
    std::size_t cursorLine_ = 0;
};

}  // namespace vm
