#pragma once
// What every fuzz target shares: a scratch folder for the files an input
// becomes, messages that go nowhere, and a way to stop on a broken promise
// so that libFuzzer keeps the input that broke it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/UserMessages.h"

namespace vm::fuzz {

// Answers every question with yes, so that the paths behind the questions
// (deleting duplicate deals) are fuzzed too.
class QuietMessages : public UserMessages {
public:
    void show(const std::string&) override {}
    bool ask(const std::string&) override { return true; }
};

// A folder of this process, in memory where the system offers one.
const std::filesystem::path& ScratchFolder();

// The input as a file of that name in the scratch folder; any file of that
// name and its database beside it are removed first.
std::filesystem::path WriteInput(std::string_view name, const std::uint8_t* data, std::size_t size);

[[noreturn]] inline void Broken(const char* promise) {
    std::fprintf(stderr, "broken: %s\n", promise);
    std::abort();
}

}  // namespace vm::fuzz
