#pragma once
// Files and folders a test marks read-only (their write bits taken away, as
// the user's mark does) get every right of their owner back when the test
// ends, however it ends, so that its temporary folders can be removed.
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace vm::test {

class WritableAgain {
public:
    explicit WritableAgain(std::vector<std::filesystem::path> paths) : paths_(std::move(paths)) {}
    ~WritableAgain() {
        std::error_code ignored;
        for (const std::filesystem::path& p : paths_)
            std::filesystem::permissions(p, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                         ignored);
    }
    WritableAgain(const WritableAgain&) = delete;
    WritableAgain& operator=(const WritableAgain&) = delete;

private:
    std::vector<std::filesystem::path> paths_;
};

}  // namespace vm::test
