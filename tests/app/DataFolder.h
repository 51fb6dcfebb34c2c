#pragma once
// A data folder of the program's own under a temporary folder, named to the
// program as the desktop names it (XDG_DATA_HOME), so that the user's own
// folder and options are never touched. Declared before the window: the
// program's start reads the options there.
#include <QByteArray>
#include <QtGlobal>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/TestData.h"

namespace vm::test {

class DataFolder {
public:
    DataFolder() {
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home_.path().string()));
        std::filesystem::create_directories(folder());
    }
    // The folder XDG_DATA_HOME names.
    const std::filesystem::path& home() const { return home_.path(); }
    std::filesystem::path folder() const { return home_.path() / "Vellomar"; }
    std::filesystem::path optionsFile() const { return folder() / "Vellomar Options.INI"; }
    // The options file the program's start reads.
    void writeOptions(const std::string& text) const { std::ofstream(optionsFile()) << text; }

private:
    TempDir home_;
};

}  // namespace vm::test
