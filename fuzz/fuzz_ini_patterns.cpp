// The settings-file reader on any bytes, and the hand conditions of every
// section loaded as the options file's hand sections are: the numbered
// pattern list, and the cards of the C, D, H and S keys. A file written
// back reads the same values.
#include <string>
#include <vector>

#include "engine/Diagnostic.h"
#include "engine/FileUtils.h"
#include "engine/MyIniFile.h"
#include "engine/Patterns.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vm;
    const auto input = fuzz::WriteInput("in.ini", data, size);
    try {
        tMyINIFile ini(input);
        const std::vector<std::string> sections = ini.ReadSections();
        for (const std::string& section : sections) {
            for (bool patterns : {true, false}) {
                HandConditions conditions;
                THands hand(North);
                conditions.UsesPatterns = patterns;
                conditions.PatternStrings = ini.ReadList(section);
                const char* suits[] = {"C", "D", "H", "S"};
                for (int s = 0; s < 4; ++s) conditions.UseCardsText[s] = ini.ReadString(section, suits[s], "");
                Diagnostics diagnostics;
                LoadHandPatterns(conditions, hand, diagnostics);
            }
            ini.ReadRect(section, "MainScreen", Rect{1, 2, 3, 4});
            ini.ReadInteger(section, "Deals", 10);
            ini.ReadBool(section, "BruteForce", false);
        }
        // Written back (as a save does after a change) and read again.
        // (Into a section the program writes: it never writes the names it
        // reads, which may be ones WriteString refuses, such as "".)
        ini.WriteString("Options", "Fuzz", "1");
        ini.UpdateFile();
        tMyINIFile again(input);
        if (again.ReadSections() != ini.ReadSections()) fuzz::Broken("a written file has the same sections");
        for (const std::string& section : sections)
            for (const std::string& key : ini.ReadSection(section))
                if (again.ReadString(section, key, "\x01") != ini.ReadString(section, key, "\x02"))
                    fuzz::Broken("a written file reads the same values");
    } catch (const FileError&) {
    }
    return 0;
}
