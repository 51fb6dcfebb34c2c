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
    // The deal databases' own; %1: the file. The reason of SQLite or the
    // system follows on the next line.
    std::string fileNotFound = "File not found:  %1";
    std::string databaseNotCreated = "The deal database %1 cannot be created";
    std::string databaseNotOpened = "The deal database %1 cannot be opened";
    std::string databaseNotReplaced = "The deal database %1 cannot be replaced";
    std::string databaseNotUpgraded = "The deal database %1 cannot be brought up to date";
    // %2: the reason of SQLite (most often a full disk).
    std::string databaseReadAsItIs =
        "The deal database %1 cannot be brought up to date (%2). Its deals are read as they are, for reading only.";
    std::string notDealDatabase = "The file %1 is not a deal database";
    std::string damaged = "The file %1 is damaged";
    std::string damagedOrNotDealDatabase = "The file %1 is damaged or not a deal database";
    // Why a file is not a deal database.
    std::string cannotBeRead = "it cannot be read";
    std::string emptyFile = "the file is empty";
    std::string notSQLite = "it is not an SQLite database";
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
