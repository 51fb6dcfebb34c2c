#pragma once
// File dialogs that answer the save dialog with one given name and the
// open dialog with none, as a user saving to one file would.
#include <string>
#include <utility>

#include "app/logic/FileCommands.h"

namespace vm::test {

class SaveAs : public FileDialogs {
public:
    explicit SaveAs(std::string name) : name_(std::move(name)) {}
    bool OpenFile(const std::string&, const std::string&, const std::string&, std::string&) override { return false; }
    bool SaveFile(const std::string&, const std::string&, const std::string&, const std::string&,
                  std::string& chosen) override {
        chosen = name_;
        return true;
    }

private:
    std::string name_;
};

}  // namespace vm::test
