/*
 * Finds the shared folder of bridge files and makes throwaway folders for tests.
 */
#include "support/TestData.h"

#include <random>
#include <stdexcept>

namespace vm::test {

std::filesystem::path bridgeFilesDir() {
    std::filesystem::path p = VELLOMAR_TESTDATA;
    std::error_code ec;
    // is_directory with an error code does not throw. A missing folder, or one canonical cannot
    // resolve, yields an empty path, which VM_REQUIRE_BRIDGE_FILES turns into a skip.
    if (std::filesystem::is_directory(p, ec)) return std::filesystem::canonical(p, ec);
    return {};
}

TempDir::TempDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    // create_directory returns false when the name already exists, so a clash just tries another
    // random name, up to 100 times.
    for (int i = 0; i < 100; ++i) {
        auto candidate = base / ("vellomar-test-" + std::to_string(rd()));
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

}  // namespace vm::test
