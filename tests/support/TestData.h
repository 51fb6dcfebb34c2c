#pragma once
#include <filesystem>
#include <string>

namespace vm::test {

// Folder of real bridge files from other projects, beside the checkout.
// Empty path when it is absent: callers GTEST_SKIP() with a reason.
std::filesystem::path bridgeFilesDir();

// A fresh empty folder under the system's temporary folder, removed by the
// destructor.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace vm::test

#define VM_REQUIRE_BRIDGE_FILES(dir)                                                       \
    const std::filesystem::path dir = ::vm::test::bridgeFilesDir();                        \
    if (dir.empty())                                                                       \
    GTEST_SKIP() << "shared/testdata/bridge-files is not beside the checkout; "            \
                    "these cases read third-party bridge files from there"
