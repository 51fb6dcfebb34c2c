#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace vm::fuzz {

namespace fs = std::filesystem;

const fs::path& ScratchFolder() {
    static const fs::path folder = [] {
        std::error_code ec;
        // run.sh gives a folder it removes even after a crash.
        const char* given = std::getenv("VELLOMAR_FUZZ_SCRATCH");
        const fs::path shm("/dev/shm");
        const fs::path base = given != nullptr && *given != '\0' ? fs::path(given)
                              : fs::is_directory(shm, ec)         ? shm
                                                                  : fs::temp_directory_path();
        fs::path p = base / ("vellomar-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(p, ec);
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(ScratchFolder(), ignored);
        });
        return p;
    }();
    return folder;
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
