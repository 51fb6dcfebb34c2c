#pragma once
// The lines of a text file one at a time, as the file's bytes: a byte-order
// mark at its start left out, nothing decoded (LoadTextAsUTF8 gives the same
// lines decoded). The readers decode what they keep, and so know which of
// their deals held bytes that were not UTF-8. Lines end at CR LF, LF or CR,
// and a last line break adds no empty line. Only a small buffer is held,
// whatever the file's size.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace vm {

class TextFileLines {
public:
    // Throws FileError (engine/FileUtils.h) when the file cannot be read.
    explicit TextFileLines(const std::filesystem::path& fileName);
    ~TextFileLines();
    TextFileLines(const TextFileLines&) = delete;
    TextFileLines& operator=(const TextFileLines&) = delete;

    // The next line into line; false at the end of the file. Throws FileError
    // when reading fails.
    bool next(std::string& line);
    // Whether no line is left.
    bool atEnd();
    // Bytes of the file given as lines so far (line breaks counted).
    std::uint64_t Position() const { return read_ - (buffer_.size() - pos_); }

private:
    // fill appends to the buffer; compact drops the lines already given.
    bool fill();
    void compact();
    [[noreturn]] void fail(const char* what, int error);

    std::filesystem::path fileName_;
    int fd_ = -1;
    std::string buffer_;
    std::size_t pos_ = 0;
    bool eof_ = false;
    std::uint64_t read_ = 0;  // bytes read since the lines began
};

}  // namespace vm
