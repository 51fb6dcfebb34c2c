#pragma once
// File names, file copying and deleting, the user's folders and pixel scaling.
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/UserMessages.h"

namespace vm {

// A file could not be opened, read, written or renamed. The text names the
// file and is fit to show to the user.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The full name of a file that does not exist yet: folder + prefix + month +
// "-" + day + extension (month and day without leading zeros), with "a", "b",
// ... "z", "aa", "ab", ... after the day while such a file exists.
std::string DatedFileName(std::string folder, std::string_view prefix, std::string_view extension);
// The same for a given month and day instead of today's.
std::string DatedFileName(std::string folder, std::string_view prefix, std::string_view extension, int month,
                          int day);

// The first real calendar date written in a file name as yyyy-mm-dd or
// mm-dd-yy, as the text "yyyy.mm.dd"; empty when the name holds none.
// Digits that form no date (month 13, 31 April) are passed over and the
// search goes on.
std::string DateFromFileName(std::string_view fileName);

// The name without its folder and without everything from its first ".".
std::string FileBaseName(std::string_view fileName);

// When the file was last changed; nullopt when it cannot be examined.
std::optional<std::chrono::system_clock::time_point> FileDateOf(const std::filesystem::path& fileName);

// Copies the whole source into the destination, which is created or replaced.
// The copy is made in a temporary file beside the destination and renamed
// over it only when complete, so a failure never leaves half a file and never
// harms an existing destination. Throws FileError on any failure.
void CopyFileStream(const std::filesystem::path& source, const std::filesystem::path& destination);

// The whole file's bytes. Throws FileError when it cannot be read or is
// no regular file (a pipe is never waited on).
std::string ReadFileBytes(const std::filesystem::path& fileName);

// Writes the bytes as the whole file the same way: a temporary file beside
// it, renamed over it when complete. Throws FileError on any failure.
void WriteFileReplacing(const std::filesystem::path& fileName, std::string_view bytes);

// The replacing write done piece by piece, for files too large to hold:
// the pieces go into the temporary file beside the target and Commit()
// renames it over the target once the last is in. Destroyed without a
// commit, the temporary file goes and the target stays as it was. Throws
// FileError on any failure.
class FileReplacement {
public:
    explicit FileReplacement(const std::filesystem::path& fileName);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Collected and written in large blocks.
    void Write(std::string_view bytes);
    void Commit();

private:
    void flush();

    struct Target;
    std::unique_ptr<Target> file_;
    std::string pending_;
};

// Why the program may not write the file whole (replacing it, or making
// it where none exists): the message to show, naming the file; empty when
// it may. A file that exists must be a regular file, writable by the user
// and carry a write permission (a file marked read-only counts as such
// even for the administrator, who could write it anyway); its folder must
// take new files (CanCreateFilesIn) and, when it is marked sticky, let the
// user replace the file (his own, or in his own folder).
std::string ReplaceRefusal(const std::filesystem::path& fileName);

// The one way the program writes a file whole: the new file is built under
// a fresh hidden name beside its target and renamed over the target only
// by Commit(), so the target stays whole until its complete replacement
// exists. A target the user may not change (ReplaceRefusal) is refused
// when the object is made, before anything is written. The replacement
// keeps the replaced file's permissions, and its owner and group where the
// system lets the program give them. A target that is a symbolic link
// stays one: the file it points to is replaced. A journal SQLite kept of
// the replaced file goes with it. Destroyed without a commit, the
// temporary file (and a journal SQLite kept of it) goes.
//
// While the object lives, the folder is marked as one this program writes
// temporary files in, so that no other copy of the program takes the file
// for a leftover (and leftovers of earlier work there are removed first,
// RemoveLeftoverFiles). The temporary file itself is made by the writer,
// under path().
class ReplacingName {
public:
    // The temporary name ends in ".part" + the given extension (which some
    // writers need to know the kind). Throws FileError.
    ReplacingName(const std::filesystem::path& fileName, std::string_view extension);
    ~ReplacingName();
    ReplacingName(ReplacingName&& other) noexcept;
    ReplacingName& operator=(ReplacingName&&) = delete;
    ReplacingName(const ReplacingName&) = delete;
    ReplacingName& operator=(const ReplacingName&) = delete;

    // The temporary file's name.
    const std::filesystem::path& path() const { return path_; }
    std::string string() const { return path_.string(); }
    // The name given, for messages; the file replaced (the name given, or
    // the file a link points to).
    const std::filesystem::path& shown() const { return shown_; }
    const std::filesystem::path& target() const { return target_; }
    // Renames the complete temporary file over the target. Throws
    // FileError naming the file the user gave.
    void Commit();

private:
    std::filesystem::path shown_, target_, path_;
    int folderLock_ = -1;
    bool replaces_ = false;
    unsigned mode_ = 0;
    unsigned owner_ = 0, group_ = 0;
    bool committed_ = false;
};

// Whether a file name (without folder) is one of the hidden temporary names
// this program makes, each marked with the program's name:
// ".<name>.vellomar-<digits>.part.<ext>" with its SQLite journal, and
// ".<name>.vellomar-tmp-<8 hex digits>" of former versions.
bool IsLeftoverName(std::string_view name);

// Removes the temporary files that a killed or crashed copy of the program
// left in the folder: only names IsLeftoverName accepts, only plain files,
// and only when no running copy is writing temporary files there (each holds
// a shared lock on the folder while it does). Failures are ignored: the
// files are then removed another time.
void RemoveLeftoverFiles(const std::filesystem::path& folder);

// Whether an existing file may be changed where it lies: the file and its
// folder (where SQLite keeps its journal) are writable and neither is marked
// read-only. A file the user marked read-only counts as such even for the
// administrator, who could write it anyway.
bool CanChangeInPlace(const std::filesystem::path& fileName);

// Whether new files can be made in the folder: it is writable and not
// marked read-only (the same test as above).
bool CanCreateFilesIn(const std::filesystem::path& folder);

// The file that writing to this name changes: a symbolic link is followed
// to the file it points to (which need not exist yet), so that a replacing
// write renames its new file over that file and leaves the link a link.
// Throws FileError for links that point round in a circle.
std::filesystem::path WriteTargetOf(const std::filesystem::path& fileName);

// True when the file does not exist or was deleted. When it exists and cannot
// be deleted, the user is told to close it and the result is false.
bool DeleteExistingFile(const std::filesystem::path& fileName, UserMessages& messages);

// The user's data folder ($XDG_DATA_HOME, else ~/.local/share); empty when
// neither can be found. The program's data folder is this + "/Vellomar".
std::string GetAppDataFolder();
// The user's home folder ($HOME); empty when it is not known.
std::string GetHomeFolder();
// The computer's name, at most 127 bytes.
std::string GetComputerNameText();

// A 96-dpi size scaled to the screen and enlarged by a percentage.
constexpr int ScaleDPI(int value, int percent, int screenDPI = 96) {
    return static_cast<int>(static_cast<long long>(value) * screenDPI * (100 + percent) / 9600);
}
// A 96-dpi screen measure in dots of a 600-dpi printer page, rounded to the
// nearest integer, halves to even.
int ScreenToPrinterX(int value);
int ScreenToPrinterY(int value);

}  // namespace vm
