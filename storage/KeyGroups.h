#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

// Groups rows by a text key and names every row after the first (the lowest
// ID) of its group. Keys are kept in one buffer and rows found again by a
// hash of their key, so a hundred thousand rows cost no allocation each and
// nothing to give back one by one.
class KeyGroups {
public:
    using HashFn = std::size_t (*)(std::string_view);

    explicit KeyGroups(HashFn hash = &StandardHash) : hash_(hash) {}

    // The key of the next row is built by appending to this buffer between
    // BeginKey and Add.
    std::string& BeginKey();
    // False when the keys outgrow what the rows can point at; the caller
    // then groups another way.
    bool Add(std::int64_t id);
    std::size_t Count() const { return rows_.size(); }
    // Appends the IDs of the rows that repeat an earlier row's key.
    void LaterOfEachGroup(std::vector<std::int64_t>& out);

    static std::size_t StandardHash(std::string_view key);

private:
    struct Row {
        std::size_t hash;
        std::int64_t id;
        std::uint32_t start, size;
    };
    std::string_view keyOf(const Row& r) const { return std::string_view(keys_.data() + r.start, r.size); }

    HashFn hash_;
    std::vector<Row> rows_;
    std::string keys_;
    std::size_t start_ = 0;
};

}  // namespace vm
