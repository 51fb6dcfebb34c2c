#pragma once
// A lock file that says a running copy of the program uses something (its
// work database). The lock is the system's lock on the open file, not the
// file's existence: it ends with the process however that ends, so a file
// left by a crashed copy never keeps another copy out.
#include <filesystem>
#include <memory>

namespace vm {

class FileLock {
public:
    // The lock on the file (created when missing); null when another
    // process holds it or the file cannot be made.
    static std::unique_ptr<FileLock> TryLock(const std::filesystem::path& fileName);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    explicit FileLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace vm
