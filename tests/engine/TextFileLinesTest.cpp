#include "engine/TextFileLines.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/FileUtils.h"
#include "engine/TextUtils.h"
#include "support/TestData.h"

namespace vm {
namespace {

using Lines = std::vector<std::string>;

class TextFileLinesTest : public ::testing::Test {
protected:
    test::TempDir dir;
    std::filesystem::path write(const std::string& bytes) {
        const auto name = dir / "text.pbn";
        std::ofstream(name, std::ios::binary) << bytes;
        return name;
    }
    static Lines readAll(const std::filesystem::path& file) {
        TextFileLines text(file);
        Lines lines;
        std::string line;
        while (text.next(line)) lines.push_back(line);
        EXPECT_TRUE(text.atEnd());
        return lines;
    }
};

// Line by line, the file reads as it does whole (each line decoded as the
// readers decode it), also where a line break, a UTF-8 sequence or a byte
// that is not UTF-8 lies at the end of a read or far into the file.
TEST_F(TextFileLinesTest, GivesTheLinesTheWholeFileGives) {
    const std::size_t chunk = 1 << 16;
    const std::string filler(chunk - 1, 'x');
    const std::string many = [] {
        std::string s;
        for (int i = 0; i < 50000; ++i) s += "[Board \"" + std::to_string(i) + "\"]\r\n";
        return s;
    }();
    const std::string cases[] = {
        "a\r\nb\r\n",
        "a\nb",
        "a\rb\r\rc",
        "\xEF\xBB\xBF[Event \"Club\"]\n",
        "\xEF\xBB\xBF",
        "\xEF\xBB",
        "\u2660AKQ\n",
        "Jos\xe9 \x96 M\xfcller\r\n",
        "",
        "\n\n",
        "\r",
        filler + "\r\nnext",
        filler + "\r\rnext\r",
        filler.substr(1) + "\u2660\u2660\n",
        filler.substr(2) + "\u2660\n\u2665",
        filler + "\xe9\n",
        many + "Caf\xe9\n",
        many + many,
        std::string(3 * chunk, '\n'),
    };
    for (const std::string& bytes : cases) {
        const auto file = write(bytes);
        Lines decoded = readAll(file);
        for (std::string& line : decoded) line = ToValidUTF8(line);
        EXPECT_EQ(decoded, LoadTextAsUTF8(file)) << bytes.substr(0, 40);
    }
}

TEST_F(TextFileLinesTest, GivesTheFileBytesAsTheyAre) {
    EXPECT_EQ(readAll(write("\xEF\xBB\xBFZo\xc3\xab\r\nCaf\xe9\n")), (Lines{"Zo\xc3\xab", "Caf\xe9"}));
}

TEST_F(TextFileLinesTest, AnUnreadableFileIsAFileError) {
    EXPECT_THROW(TextFileLines(dir / "absent.pbn"), FileError);
    std::filesystem::create_directory(dir / "folder.pbn");
    EXPECT_THROW(TextFileLines(dir / "folder.pbn"), FileError);
}

}  // namespace
}  // namespace vm
