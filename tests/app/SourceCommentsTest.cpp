// The program's comments are read beside its code alone: none is a bare
// step number of a list kept somewhere else.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace vm {
namespace {

TEST(SourceComments, NoCommentIsANumberedStepOfAnOutsideList) {
    const std::filesystem::path root(VELLOMAR_SOURCE_DIR);
    // "// 16." or "// 4., 6., 7. and ..." or "// 1. The catalogues".
    const std::regex step(R"(^\s*//\s*\d+\.(\s|,|$))");
    int files = 0;
    for (const char* folder : {"app", "ui", "engine", "storage"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            ++files;
            std::ifstream in(entry.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n)
                EXPECT_FALSE(std::regex_search(line, step)) << entry.path().string() << ":" << n << ": " << line;
        }
    }
    EXPECT_GT(files, 50);
}

}  // namespace
}  // namespace vm
