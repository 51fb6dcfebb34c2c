#pragma once
// One fixed moment for runs that a test compares with each other: a minute
// or a day turning between them must not tell them apart.
#include <chrono>
#include <ctime>

namespace vm::test {

// 13 December 2026, 14:35, local time.
inline std::chrono::system_clock::time_point FixedMoment() {
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 11;
    local.tm_mday = 13;
    local.tm_hour = 14;
    local.tm_min = 35;
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

}  // namespace vm::test
