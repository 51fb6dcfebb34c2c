#pragma once
// The engine and storage layers never show anything themselves: whatever the
// user must read or answer goes through this interface. The Qt program
// implements it with message boxes; tests implement it by recording.
#include <string>

namespace vm {

class UserMessages {
public:
    virtual ~UserMessages() = default;
    // A message the user must acknowledge.
    virtual void show(const std::string& text) = 0;
    // A yes/no question; true for "Yes".
    virtual bool ask(const std::string& text) = 0;
};

}  // namespace vm
