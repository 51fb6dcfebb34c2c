#include "fuzz/FuzzSupport.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include <cstdlib>
#include <fstream>

namespace vm::fuzz {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kScratchPrefix = "vellomar-fuzz-";

// Folders that targets killed or crashed (libFuzzer ends those without the
// exit handlers) left behind: their process is gone.
void RemoveFoldersOfEndedTargets(const fs::path& base) {
    std::error_code ec;
    for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(kScratchPrefix)) continue;
        const std::string digits = name.substr(kScratchPrefix.size());
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9)
            continue;
        const auto pid = static_cast<pid_t>(std::stol(digits));
        if (pid <= 0 || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
        std::error_code ignored;
        fs::remove_all(it->path(), ignored);
    }
}

}  // namespace

const fs::path& ScratchFolder() {
    // Never destroyed: the exit handler below runs after the destructors of
    // statics made before it, and must still know the folder.
    static const fs::path* const folder = [] {
        std::error_code ec;
        // run.sh gives a folder it removes even after a crash.
        const char* given = std::getenv("VELLOMAR_FUZZ_SCRATCH");
        const fs::path shm("/dev/shm");
        const bool own = given == nullptr || *given == '\0';
        const fs::path base = !own                     ? fs::path(given)
                              : fs::is_directory(shm, ec) ? shm
                                                          : fs::temp_directory_path();
        if (own) RemoveFoldersOfEndedTargets(base);
        auto* p = new fs::path(base / (std::string(kScratchPrefix) + std::to_string(::getpid())));
        fs::create_directories(*p, ec);
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(ScratchFolder(), ignored);
        });
        return p;
    }();
    return *folder;
}

fs::path WriteInput(std::string_view name, const std::uint8_t* data, std::size_t size) {
    const fs::path file = ScratchFolder() / std::string(name);
    std::error_code ec;
    fs::remove(file, ec);
    fs::path database = file;
    database.replace_extension(".sql");
    fs::remove(database, ec);
    fs::remove(database.string() + "-journal", ec);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}

}  // namespace vm::fuzz
