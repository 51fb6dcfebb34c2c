#pragma once
// Pattern strings shared by the dialog tests.
#include <map>
#include <string>

#include "engine/Patterns.h"

namespace vm::test {

// The default pattern with some fields replaced.
inline std::string Pattern(const std::map<int, std::string>& changes) {
    std::string text;
    for (int i = 0; i < kPatternFieldCount; ++i) {
        if (i > 0) text += ',';
        const auto it = changes.find(i);
        text += it != changes.end() ? it->second : std::string(DefaultPatternField(i));
    }
    return text;
}

}  // namespace vm::test
