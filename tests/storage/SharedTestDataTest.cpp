// The shared folder of real bridge files is read by many test programs at
// once: a test that wrote beside a shared file (a database of the same base
// name, say) would race with the others. Every test of this program is
// checked to leave the folder as it found it.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "support/TestData.h"

namespace vm::test {
namespace {

namespace fs = std::filesystem;

std::set<std::string> folderListing(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        names.insert(fs::relative(it->path(), folder, ec).string());
    return names;
}

class SharedFilesUntouched : public ::testing::Environment {
public:
    void SetUp() override {
        folder_ = bridgeFilesDir();
        if (!folder_.empty()) before_ = folderListing(folder_);
    }
    void TearDown() override {
        if (folder_.empty()) return;
        const std::set<std::string> after = folderListing(folder_);
        for (const std::string& name : after)
            if (!before_.contains(name)) ADD_FAILURE() << "a test wrote " << name << " into " << folder_;
    }

private:
    fs::path folder_;
    std::set<std::string> before_;
};

[[maybe_unused]] const ::testing::Environment* const kSharedFilesUntouched =
    ::testing::AddGlobalTestEnvironment(new SharedFilesUntouched);

}  // namespace
}  // namespace vm::test
