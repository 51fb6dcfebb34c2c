#pragma once
// The lines of a PBN text as the reader takes them: blank lines and "<pre>"
// lines before the first line of text, and blank lines and "</pre>" lines
// after the last, are left out. Lines are drawn from a source one at a time;
// only a run of lines that may turn out to be the text's end is held back
// (equal lines of it counted, not copied), so memory does not grow with the
// file.
#include <cstddef>
#include <deque>
#include <functional>
#include <string>

namespace vm {

class PBNLines {
public:
    // source puts the next line into its argument; false at the end.
    using Source = std::function<bool(std::string&)>;
    explicit PBNLines(Source source);

    // The next line into line; false when the text is used up.
    bool next(std::string& line);
    // The line after the one last given, nullptr when there is none.
    const std::string* peek();

private:
    struct Run {
        std::string line;
        std::size_t count = 0;
    };
    // Whether a line is given only when text follows it.
    static bool mayEnd(const std::string& line);
    bool ensure();

    Source source_;
    std::deque<Run> held_;
    // Lines at the front of held_ known to be followed by text.
    std::size_t confirmed_ = 0;
    bool started_ = false;
    bool sourceDone_ = false;
};

}  // namespace vm
