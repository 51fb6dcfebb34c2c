#include "storage/KeyGroups.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace vm {

std::size_t KeyGroups::StandardHash(std::string_view key) { return std::hash<std::string_view>{}(key); }

std::string& KeyGroups::BeginKey() {
    start_ = keys_.size();
    return keys_;
}

bool KeyGroups::Add(std::int64_t id) {
    constexpr auto kMost = std::numeric_limits<std::uint32_t>::max();
    if (keys_.size() > kMost) return false;
    const std::string_view key(keys_.data() + start_, keys_.size() - start_);
    rows_.push_back(Row{hash_(key), id, static_cast<std::uint32_t>(start_), static_cast<std::uint32_t>(key.size())});
    return true;
}

void KeyGroups::LaterOfEachGroup(std::vector<std::int64_t>& out) {
    std::sort(rows_.begin(), rows_.end(),
              [](const Row& a, const Row& b) { return a.hash != b.hash ? a.hash < b.hash : a.id < b.id; });
    // Within a run of one hash, a row whose key an earlier row of the run
    // holds repeats it; distinct keys that share a hash each lead a group.
    std::vector<const Row*> leaders;
    for (std::size_t i = 0; i < rows_.size();) {
        std::size_t end = i + 1;
        while (end < rows_.size() && rows_[end].hash == rows_[i].hash) ++end;
        leaders.clear();
        for (std::size_t k = i; k < end; ++k) {
            const std::string_view key = keyOf(rows_[k]);
            const bool repeated = std::any_of(leaders.begin(), leaders.end(),
                                              [&](const Row* leader) { return keyOf(*leader) == key; });
            if (repeated)
                out.push_back(rows_[k].id);
            else
                leaders.push_back(&rows_[k]);
        }
        i = end;
    }
}

}  // namespace vm
