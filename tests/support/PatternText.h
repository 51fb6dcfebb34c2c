#pragma once
// Pattern strings for tests and benchmarks: the default pattern with some
// fields replaced.
#include <map>
#include <string>

#include "engine/Patterns.h"

namespace vm::test {

inline std::string Pattern(const std::map<int, std::string>& fields) {
    std::string out;
    for (int i = 0; i < kPatternFieldCount; ++i) {
        if (i > 0) out += ',';
        const auto it = fields.find(i);
        out += it != fields.end() ? it->second : std::string(DefaultPatternField(i));
    }
    return out;
}

}  // namespace vm::test
