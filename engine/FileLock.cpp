/*
 * Keeps an exclusive, non-blocking lock on an opened or newly created file; the descriptor stays
 * open while the object lives, and closing it releases the lock.
 */
#include "engine/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace vm {

std::unique_ptr<FileLock> FileLock::TryLock(const std::filesystem::path& fileName) {
    const int fd = ::open(fileName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return nullptr;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // An interrupted call is retried; any other failure, such as another holder, returns null.
        if (errno == EINTR) continue;
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<FileLock>(new FileLock(fd));
}

FileLock::~FileLock() { ::close(fd_); }

}  // namespace vm
