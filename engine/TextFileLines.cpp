#include "engine/TextFileLines.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "engine/FileUtils.h"

namespace vm {

namespace {

constexpr std::size_t kChunk = 1 << 16;

// The first CR or LF from from on; npos when none. A plain scan: looking for
// either of two bytes through find_first_of costs a call per byte.
std::size_t lineBreakFrom(const std::string& text, std::size_t from) {
    for (std::size_t i = from; i < text.size(); ++i)
        if (text[i] == '\n' || text[i] == '\r') return i;
    return std::string::npos;
}

}  // namespace

TextFileLines::TextFileLines(const std::filesystem::path& fileName) : fileName_(fileName) {
    fd_ = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) throw FileError("Cannot open file \"" + fileName.string() + "\": " + std::strerror(errno) + ".");
    // A byte-order mark is no part of the first line.
    while (buffer_.size() < 3 && fill()) {
    }
    if (std::string_view(buffer_).starts_with("\xEF\xBB\xBF")) pos_ = 3;
}

TextFileLines::~TextFileLines() {
    if (fd_ >= 0) ::close(fd_);
}

void TextFileLines::fail(const char* what, int error) {
    // The constructor may throw from here: no destructor closes the file then.
    ::close(fd_);
    fd_ = -1;
    throw FileError(std::string("Cannot ") + what + " file \"" + fileName_.string() + "\": " + std::strerror(error) +
                    ".");
}

void TextFileLines::compact() {
    buffer_.erase(0, pos_);
    pos_ = 0;
}

bool TextFileLines::fill() {
    if (eof_) return false;
    std::array<char, kChunk> chunk;
    for (;;) {
        const ssize_t got = ::read(fd_, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) fail("read", errno);
        if (got == 0) {
            eof_ = true;
            return false;
        }
        buffer_.append(chunk.data(), static_cast<std::size_t>(got));
        read_ += static_cast<std::uint64_t>(got);
        return true;
    }
}

bool TextFileLines::atEnd() {
    if (pos_ < buffer_.size()) return false;
    compact();
    return !fill();
}

bool TextFileLines::next(std::string& line) {
    if (atEnd()) return false;
    std::size_t end = lineBreakFrom(buffer_, pos_);
    if (end == std::string::npos) {
        compact();
        while (end == std::string::npos) {
            const std::size_t from = buffer_.size();
            if (!fill()) break;
            end = lineBreakFrom(buffer_, from);
        }
    }
    // A CR at the buffer's end may be the first half of CR LF.
    if (end != std::string::npos && buffer_[end] == '\r' && end + 1 == buffer_.size()) {
        end -= pos_;
        compact();
        fill();
    }
    const std::size_t stop = end == std::string::npos ? buffer_.size() : end;
    line.assign(std::string_view(buffer_).substr(pos_, stop - pos_));
    if (end == std::string::npos) {
        pos_ = buffer_.size();
    } else {
        pos_ = end + 1;
        if (buffer_[end] == '\r' && pos_ < buffer_.size() && buffer_[pos_] == '\n') ++pos_;
    }
    return true;
}

}  // namespace vm
