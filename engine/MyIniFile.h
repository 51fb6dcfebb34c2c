#pragma once
// Classic INI settings files: the options file, project files and the
// pattern library. Values are kept byte for byte (commas, quotes, blanks and
// the heart deck letters [ \ ] ^ _ ` are ordinary bytes); nothing is quoted,
// escaped or split. Section and key names compare without regard to ASCII
// case. Comments and unreadable lines are kept as they are on rewriting.
// CR LF, LF and CR each end a line; files are written with LF, in UTF-8
// (a file written in UTF-16 is read as its text).
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vm {

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const Rect&) const = default;
};

class tMyINIFile {
public:
    // Reads the file; a missing file reads as empty. Throws FileError when the
    // file exists but cannot be read.
    explicit tMyINIFile(std::filesystem::path fileName);

    const std::filesystem::path& fileName() const { return fileName_; }

    // Changes are held in memory until UpdateFile, which writes the whole file
    // to a temporary file beside it and renames that over it. Throws FileError;
    // the file on disk is then as it was. The destructor writes nothing, so a
    // failed save can never pass unnoticed.
    void UpdateFile();
    bool modified() const { return modified_; }

    std::string ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const;
    // Throws std::invalid_argument for a value with a line break, or a section
    // or key name that could not be read back as written (empty, line break,
    // a key with "=" or starting with "[" or ";"). Blanks around section and
    // key names are not kept.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    // Decimal, or hexadecimal after "$" (colours are written $BBGGRR); the
    // default when missing, not a number or out of range.
    int ReadInteger(std::string_view section, std::string_view key, int defaultValue) const;
    void WriteInteger(std::string_view section, std::string_view key, long long value);
    // Written "1" and "0"; read as false only when it begins with "0" (blanks
    // before it skipped), the default when missing, empty or only blanks.
    bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;
    void WriteBool(std::string_view section, std::string_view key, bool value);

    bool SectionExists(std::string_view section) const;
    bool ValueExists(std::string_view section, std::string_view key) const;
    void DeleteKey(std::string_view section, std::string_view key);
    void EraseSection(std::string_view section);
    // Section names in file order.
    std::vector<std::string> ReadSections() const;
    // The section's keys in file order.
    std::vector<std::string> ReadSection(std::string_view section) const;

    // Numbered list: the values of keys "1", "2", ... up to the first key that
    // is missing or empty.
    std::vector<std::string> ReadList(std::string_view section) const;
    // Writes keys "1".."n"; keys above n stay as they are, so callers that
    // replace a list erase the section first.
    void WriteList(std::string_view section, const std::vector<std::string>& list);

    // "left,top,right,bottom". A value (missing reads "0") of other than four
    // parts gives the default; a part that is no number gives 10 for left and
    // top, 100 for right and bottom.
    Rect ReadRect(std::string_view section, std::string_view key, const Rect& defaultRect) const;
    void WriteRect(std::string_view section, std::string_view key, const Rect& rect);

private:
    struct Line {
        bool isEntry = false;  // false: a comment or a line kept as it was read
        std::string key;
        std::string value;  // the whole line when not an entry
    };
    // Names looked up without regard to ASCII case, each in one step: a
    // file of many sections or keys is read and written in time that grows
    // with its size, not with its size times itself.
    using NameIndex = std::unordered_map<std::string, std::size_t>;
    struct Section {
        std::string name;
        std::vector<Line> lines;
        NameIndex entries;  // the first entry of each key
        void add(Line line);
        void indexEntries();
    };

    const Section* findSection(std::string_view name) const;
    Section* findSection(std::string_view name);
    Section& addSection(std::string name);
    static const Line* findEntry(const Section& section, std::string_view key);
    void parse(std::string_view text);

    std::filesystem::path fileName_;
    std::vector<Line> preamble_;  // lines before the first section
    std::vector<Section> sections_;
    NameIndex sectionIndex_;
    bool modified_ = false;
};

}  // namespace vm
