#pragma once
// Messages about a file being built under a temporary name name the file
// the user chose instead: the temporary name means nothing to the user.
#include <string>

#include "engine/UserMessages.h"

namespace vm {

class NamingMessages : public UserMessages {
public:
    NamingMessages(UserMessages& inner, std::string temporaryName, std::string userName)
        : inner_(inner), temporary_(std::move(temporaryName)), user_(std::move(userName)) {}
    void show(const std::string& text) override;
    bool ask(const std::string& text) override;
    const MessageTexts& texts() const override { return inner_.texts(); }

private:
    std::string named(const std::string& text) const;

    UserMessages& inner_;
    std::string temporary_, user_;
};

}  // namespace vm
