/*
 * Turns lists of strings into one comma-separated text and back, and formats deal ID lists for
 * messages. ToCommaText wraps an item in quotes when it holds a blank, comma or double quote.
 * FromCommaText splits on commas and on runs of blanks outside quotes.
 */
#include "storage/CommaText.h"

namespace vm {

namespace {

// Every byte up to space counts as blank, control characters included; the unsigned cast keeps
// bytes above 127 from counting.
bool isBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

std::string ToCommaText(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ',';
        const std::string& item = items[i];
        bool quote = false;
        for (char c : item)
            if (isBlank(c) || c == ',' || c == '"') quote = true;
        if (!quote) {
            out += item;
            continue;
        }
        out += '"';
        for (char c : item) {
            // Inner quotes are doubled: a"b is written "a""b".
            if (c == '"') out += '"';
            out += c;
        }
        out += '"';
    }
    return out;
}

std::vector<std::string> FromCommaText(std::string_view text) {
    std::vector<std::string> items;
    std::size_t p = 0;
    const std::size_t n = text.size();
    while (p < n && isBlank(text[p])) ++p;
    while (p < n) {
        std::string item;
        if (text[p] == '"') {
            ++p;
            while (p < n) {
                if (text[p] == '"') {
                    // A lone quote ends the item; without one, the item takes the rest of the
                    // text.
                    if (p + 1 < n && text[p + 1] == '"') {
                        item += '"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                item += text[p++];
            }
        } else {
            while (p < n && text[p] != ',' && !isBlank(text[p])) item += text[p++];
        }
        items.push_back(std::move(item));
        while (p < n && isBlank(text[p])) ++p;
        if (p < n && text[p] == ',') {
            ++p;
            while (p < n && isBlank(text[p])) ++p;
            // A trailing comma still separates an empty last item.
            if (p == n) items.emplace_back();
        }
    }
    return items;
}

std::string DealListText(const std::vector<std::string>& ids) {
    std::string text;
    // At most ten IDs are listed; twelve give "1, …, 10 and 2 more".
    for (std::size_t i = 0; i < ids.size() && i < 10; ++i) text += (i ? ", " : "") + ids[i];
    if (ids.size() > 10) text += " and " + std::to_string(ids.size() - 10) + " more";
    return text;
}

}  // namespace vm
