#pragma once
// File dialogs that answer with one given name, as a user saving to one
// file (SaveAs) or opening one (OpenAs) would; the other dialog is cancelled.
// Named answers both with the name set last, as a user who picks the file
// of each command.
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

class OpenAs : public FileDialogs {
public:
    explicit OpenAs(std::string name) : name_(std::move(name)) {}
    bool OpenFile(const std::string&, const std::string&, const std::string&, std::string& chosen) override {
        chosen = name_;
        return true;
    }
    bool SaveFile(const std::string&, const std::string&, const std::string&, const std::string&,
                  std::string&) override {
        return false;
    }

private:
    std::string name_;
};

class Named : public FileDialogs {
public:
    bool OpenFile(const std::string&, const std::string&, const std::string&, std::string& chosen) override {
        chosen = name;
        return true;
    }
    bool SaveFile(const std::string&, const std::string&, const std::string&, const std::string&,
                  std::string& chosen) override {
        chosen = name;
        return true;
    }
    std::string name;
};

}  // namespace vm::test
