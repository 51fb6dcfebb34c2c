#pragma once
// The engine and storage layers never show anything themselves: whatever the
// user must read or answer goes through this interface. The Qt program
// implements it with message boxes; tests implement it by recording.
#include <string>

namespace vm {

// The words the engine and storage layers put their own messages together
// from; the program replaces them when the language changes. What SQLite or
// the system says in such a message stays as they say it.
struct MessageTexts {
    // %1: the file. Another connection holds a lock that waiting may end.
    std::string fileLocked =
        "The file %1 is locked: another program, or another copy of this one, is writing it. Try again when it has "
        "finished.";
    // %1: the file; SQLite's reason follows on the next line.
    std::string databaseError = "Database error in %1:";
};

class UserMessages {
public:
    virtual ~UserMessages() = default;
    // A message the user must acknowledge.
    virtual void show(const std::string& text) = 0;
    // A yes/no question; true for "Yes".
    virtual bool ask(const std::string& text) = 0;
    // The words of messages to this receiver, so that the text a layer puts
    // together is in the language of whoever reads it. One that passes its
    // messages on gives those of the one it passes them to; English here.
    virtual const MessageTexts& texts() const {
        static const MessageTexts english;
        return english;
    }
};

}  // namespace vm
