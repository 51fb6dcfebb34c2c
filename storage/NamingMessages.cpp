#include "storage/NamingMessages.h"

#include <filesystem>

#include "engine/Bridge.h"

namespace vm {

void NamingMessages::show(const std::string& text) { inner_.show(named(text)); }

bool NamingMessages::ask(const std::string& text) { return inner_.ask(named(text)); }

std::string NamingMessages::named(const std::string& text) const {
    namespace fs = std::filesystem;
    std::string out = ReplaceAll(text, temporary_, user_);
    // Units that know a file by its name without folder.
    return ReplaceAll(out, fs::path(temporary_).filename().string(), fs::path(user_).filename().string());
}

}  // namespace vm
