#include "engine/MyIniFile.h"

#include <limits>
#include <stdexcept>
#include <system_error>

#include "engine/FileUtils.h"
#include "engine/TextUtils.h"

namespace vm {

namespace {

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

std::string CheckedSectionName(std::string_view section) {
    const std::string_view name = TrimBlanks(section);
    if (name.empty() || HasLineBreak(name))
        throw std::invalid_argument("unusable settings section name \"" + std::string(section) + "\"");
    return std::string(name);
}

// The form a name is looked up by: blanks around it off, ASCII letters in
// lower case.
std::string FoldedName(std::string_view name) {
    name = TrimBlanks(name);
    std::string folded(name);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

std::string CheckedKey(std::string_view key) {
    const std::string_view name = TrimBlanks(key);
    if (name.empty() || HasLineBreak(name) || name.find('=') != std::string_view::npos || name.front() == '[' ||
        name.front() == ';')
        throw std::invalid_argument("unusable settings key \"" + std::string(key) + "\"");
    return std::string(name);
}

}  // namespace

tMyINIFile::tMyINIFile(std::filesystem::path fileName) : fileName_(std::move(fileName)) {
    std::error_code ec;
    if (!std::filesystem::exists(fileName_, ec)) return;
    parse(ReadFileBytes(fileName_));
}

void tMyINIFile::parse(std::string_view text) {
    // A settings file saved as "Unicode" by a Windows editor is UTF-16; it
    // is read as the same text in UTF-8, and written back so.
    const std::optional<std::string> decoded = UTF16ToUTF8(text);
    if (decoded) text = *decoded;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    Section* target = nullptr;  // none: the lines before the first section
    // CR LF, LF and CR alike end a line: files converted twice end theirs with
    // CR CR LF, and a CR left on a line would hide a section header.
    for (const std::string& textLine : SplitLines(text)) {
        std::string_view line = textLine;
        // A byte-order mark inside the file (files joined together, or saved
        // by an editor that writes one) is no part of the line after it: a
        // section header behind it must still start its section.
        for (;;) {
            const std::string_view lead = TrimBlanks(line);
            if (!lead.starts_with("\xEF\xBB\xBF")) break;
            line = lead.substr(3);
        }
        const std::string_view trimmed = TrimBlanks(line);
        if (trimmed.empty()) continue;  // blank lines are laid out anew on writing
        if (trimmed.front() == '[' && trimmed.back() == ']') {
            const std::string name(TrimBlanks(trimmed.substr(1, trimmed.size() - 2)));
            Section* existing = findSection(name);
            target = existing ? existing : &addSection(name);
            continue;
        }
        const std::size_t eq = line.find('=');
        Line read = trimmed.front() != ';' && eq != std::string_view::npos && !TrimBlanks(line.substr(0, eq)).empty()
                        ? Line{true, std::string(TrimBlanks(line.substr(0, eq))), std::string(line.substr(eq + 1))}
                        : Line{false, {}, std::string(line)};
        if (target)
            target->add(std::move(read));
        else
            preamble_.push_back(std::move(read));
    }
}

void tMyINIFile::Section::add(Line line) {
    if (line.isEntry) entries.emplace(FoldedName(line.key), lines.size());
    lines.push_back(std::move(line));
}

void tMyINIFile::Section::indexEntries() {
    entries.clear();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].isEntry) entries.emplace(FoldedName(lines[i].key), i);
}

tMyINIFile::Section& tMyINIFile::addSection(std::string name) {
    sectionIndex_.emplace(FoldedName(name), sections_.size());
    sections_.push_back(Section{std::move(name), {}, {}});
    return sections_.back();
}

void tMyINIFile::UpdateFile() {
    std::string text;
    for (const Line& line : preamble_) text += (line.isEntry ? line.key + "=" + line.value : line.value) + "\n";
    bool first = preamble_.empty();
    for (const Section& section : sections_) {
        if (!first) text += "\n";
        first = false;
        text += "[" + section.name + "]\n";
        for (const Line& line : section.lines) {
            if (line.isEntry) {
                text += line.key;
                text += '=';
            }
            text += line.value;
            text += '\n';
        }
    }
    // A file that begins with a blank line may hold stray bytes after it
    // that would read as a UTF-16 mark at its start (FF FE): the blank line
    // comes first again, so that a save never makes a readable file one
    // that reads as something else. Two line ends are never UTF-16.
    while (IsUTF16Text(text)) text.insert(0, "\n");
    WriteFileReplacing(fileName_, text);
    modified_ = false;
}

const tMyINIFile::Section* tMyINIFile::findSection(std::string_view name) const {
    const auto found = sectionIndex_.find(FoldedName(name));
    return found == sectionIndex_.end() ? nullptr : &sections_[found->second];
}

tMyINIFile::Section* tMyINIFile::findSection(std::string_view name) {
    return const_cast<Section*>(static_cast<const tMyINIFile*>(this)->findSection(name));
}

const tMyINIFile::Line* tMyINIFile::findEntry(const Section& section, std::string_view key) {
    const auto found = section.entries.find(FoldedName(key));
    return found == section.entries.end() ? nullptr : &section.lines[found->second];
}

std::string tMyINIFile::ReadString(std::string_view section, std::string_view key,
                                   std::string_view defaultValue) const {
    const Section* s = findSection(section);
    const Line* line = s ? findEntry(*s, key) : nullptr;
    return line ? line->value : std::string(defaultValue);
}

void tMyINIFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    const std::string sectionName = CheckedSectionName(section);
    const std::string keyName = CheckedKey(key);
    if (HasLineBreak(value))
        throw std::invalid_argument("settings value for \"" + keyName + "\" holds a line break");
    Section* s = findSection(sectionName);
    if (!s) s = &addSection(sectionName);
    if (Line* line = const_cast<Line*>(findEntry(*s, keyName))) {
        if (line->value == value) return;
        line->value = std::string(value);
    } else {
        s->add(Line{true, keyName, std::string(value)});
    }
    modified_ = true;
}

int tMyINIFile::ReadInteger(std::string_view section, std::string_view key, int defaultValue) const {
    const auto value = ParseInteger(ReadString(section, key, ""));
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return defaultValue;
    return static_cast<int>(*value);
}

void tMyINIFile::WriteInteger(std::string_view section, std::string_view key, long long value) {
    WriteString(section, key, std::to_string(value));
}

bool tMyINIFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const {
    // Values keep their bytes, so a hand-written "Sound = 0" arrives as " 0".
    const std::string value = ReadString(section, key, "");
    const std::string_view flag = TrimBlanks(value);
    return flag.empty() ? defaultValue : flag.front() != '0';
}

void tMyINIFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

bool tMyINIFile::SectionExists(std::string_view section) const { return findSection(section) != nullptr; }

bool tMyINIFile::ValueExists(std::string_view section, std::string_view key) const {
    const Section* s = findSection(section);
    return s && findEntry(*s, key);
}

void tMyINIFile::DeleteKey(std::string_view section, std::string_view key) {
    Section* s = findSection(section);
    if (!s) return;
    const std::string folded = FoldedName(key);
    const auto removed =
        std::erase_if(s->lines, [&](const Line& line) { return line.isEntry && FoldedName(line.key) == folded; });
    if (removed == 0) return;
    s->indexEntries();
    modified_ = true;
}

void tMyINIFile::EraseSection(std::string_view section) {
    // A name is never held by two sections: a header met again adds to
    // the section it names.
    const auto found = sectionIndex_.find(FoldedName(section));
    if (found == sectionIndex_.end()) return;
    const std::size_t at = found->second;
    sectionIndex_.erase(found);
    sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(at));
    for (auto& [name, index] : sectionIndex_)
        if (index > at) --index;
    modified_ = true;
}

std::vector<std::string> tMyINIFile::ReadSections() const {
    std::vector<std::string> names;
    names.reserve(sections_.size());
    for (const Section& section : sections_) names.push_back(section.name);
    return names;
}

std::vector<std::string> tMyINIFile::ReadSection(std::string_view section) const {
    std::vector<std::string> keys;
    if (const Section* s = findSection(section))
        for (const Line& line : s->lines)
            if (line.isEntry) keys.push_back(line.key);
    return keys;
}

std::vector<std::string> tMyINIFile::ReadList(std::string_view section) const {
    std::vector<std::string> list;
    const Section* s = findSection(section);
    if (!s) return list;
    for (int i = 1;; ++i) {
        const Line* line = findEntry(*s, std::to_string(i));
        if (!line || line->value.empty()) break;
        list.push_back(line->value);
    }
    return list;
}

void tMyINIFile::WriteList(std::string_view section, const std::vector<std::string>& list) {
    // Check everything first so that a refused list writes nothing.
    CheckedSectionName(section);
    for (const std::string& item : list)
        if (HasLineBreak(item)) throw std::invalid_argument("settings list item holds a line break");
    for (std::size_t i = 0; i < list.size(); ++i) WriteString(section, std::to_string(i + 1), list[i]);
}

Rect tMyINIFile::ReadRect(std::string_view section, std::string_view key, const Rect& defaultRect) const {
    const std::string value = ReadString(section, key, "0");
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = value.find(',', start);
        parts.push_back(std::string_view(value).substr(start, comma == std::string::npos ? comma : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (parts.size() != 4) return defaultRect;
    auto part = [&](std::size_t i, int fallback) {
        const auto n = ParseInteger(parts[i]);
        return n && *n >= std::numeric_limits<int>::min() && *n <= std::numeric_limits<int>::max()
                   ? static_cast<int>(*n)
                   : fallback;
    };
    return Rect{part(0, 10), part(1, 10), part(2, 100), part(3, 100)};
}

void tMyINIFile::WriteRect(std::string_view section, std::string_view key, const Rect& rect) {
    WriteString(section, key,
                std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) +
                    "," + std::to_string(rect.bottom));
}

}  // namespace vm
