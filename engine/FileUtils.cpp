#include "engine/FileUtils.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <random>

namespace vm {

namespace {

constexpr char kFolderSeparator = '/';

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// A shared lock on the folder for as long as this program may write a
// temporary file in it; -1 when the folder cannot be opened (the write that
// follows then fails with its own reason). A sweep for leftovers needs the
// lock exclusively, so it never runs while any copy is at work there.
// The marks in the names of this program's temporary files: the sweep for
// leftovers removes only names that carry them, never another program's
// file that happens to look alike.
constexpr const char* kReplacingTag = ".vellomar-tmp-";
constexpr std::string_view kPartTag = ".vellomar-";

int LockFolderForWriting(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    while (::flock(fd, LOCK_SH) != 0) {
        if (errno == EINTR) continue;
        // A file system without locks: write unmarked, and its sweeps never run.
        break;
    }
    return fd;
}

// A file written whole through a ReplacingName: made fresh under the
// temporary name, written, and renamed over the target by commit().
class ReplacingFile {
public:
    explicit ReplacingFile(const std::filesystem::path& target)
        : name_(target, target.extension().empty() ? std::string_view(".tmp") : target.extension().string()) {
        fd_ = ::open(name_.path().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0) fail("Cannot create file", target);
    }
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;
    ~ReplacingFile() {
        if (fd_ >= 0) ::close(fd_);
    }

    void write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t put = ::write(fd_, bytes.data(), bytes.size());
            if (put < 0) {
                if (errno == EINTR) continue;
                fail("Cannot write file", name_.shown());
            }
            bytes.remove_prefix(static_cast<std::size_t>(put));
        }
    }

    void commit() {
        if (::fsync(fd_) != 0) fail("Cannot write file", name_.shown());
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) fail("Cannot write file", name_.shown());
        name_.Commit();
    }

private:
    [[noreturn]] static void fail(const char* what, const std::filesystem::path& file) {
        throw FileError(std::string(what) + " \"" + file.string() + "\": " + std::strerror(errno) + ".");
    }

    ReplacingName name_;
    int fd_ = -1;
};

constexpr const char* kNotRegularFile = "it is not a regular file";

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsExtensionChar(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// "a".."z", then "aa", "ab", ...: never runs out, so the search always ends.
std::string LetterSuffix(unsigned long index) {
    std::string letters;
    ++index;
    while (index > 0) {
        --index;
        letters.insert(letters.begin(), static_cast<char>('a' + index % 26));
        index /= 26;
    }
    return letters;
}

bool FileExists(const std::string& name) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(name, ec));
}

// A part of a file name read as a number: leading blanks, then digits only;
// anything else counts as 0.
int NumberPart(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    if (text.empty()) return 0;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

bool IsCalendarDate(int year, int month, int day) {
    static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1) return false;
    const int last = kDays[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
    return day <= last;
}

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    return home && *home ? std::string(home) : std::string();
}

}  // namespace

std::string DatedFileName(std::string folder, std::string_view prefix, std::string_view extension, int month,
                          int day) {
    if (!folder.empty() && folder.back() != kFolderSeparator) folder += kFolderSeparator;
    const std::string base = std::string(prefix) + std::to_string(month) + "-" + std::to_string(day);
    std::string name = folder + base + std::string(extension);
    for (unsigned long i = 0; FileExists(name); ++i) name = folder + base + LetterSuffix(i) + std::string(extension);
    return name;
}

std::string DatedFileName(std::string folder, std::string_view prefix, std::string_view extension) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DatedFileName(std::move(folder), prefix, extension, local.tm_mon + 1, local.tm_mday);
}

std::string DateFromFileName(std::string_view fileName) {
    std::string_view rest = fileName;
    for (;;) {
        const std::size_t p = rest.find('-');
        if (p == std::string_view::npos || rest.size() < p + 6) return {};
        if (rest[p + 3] == '-') {
            int year = p >= 4 ? NumberPart(rest.substr(p - 4, 4)) : 0;
            int month = 0, day = 0;
            if (year >= 1981 && year <= 2199) {  // yyyy-mm-dd
                month = NumberPart(rest.substr(p + 1, 2));
                day = NumberPart(rest.substr(p + 4, 2));
            } else {  // mm-dd-yy
                month = p >= 2 ? NumberPart(rest.substr(p - 2, 2)) : 0;
                day = NumberPart(rest.substr(p + 1, 2));
                year = NumberPart(rest.substr(p + 4, 2));
                year += year <= 50 ? 2000 : 1900;
            }
            if (IsCalendarDate(year, month, day)) {
                char text[48];
                std::snprintf(text, sizeof text, "%04d.%02d.%02d", year, month, day);
                return text;
            }
        }
        rest.remove_prefix(p + 1);
    }
}

std::string FileBaseName(std::string_view fileName) {
    const std::size_t slash = fileName.rfind(kFolderSeparator);
    if (slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
    return std::string(fileName.substr(0, fileName.find('.')));
}

std::optional<std::chrono::system_clock::time_point> FileDateOf(const std::filesystem::path& fileName) {
    struct stat info {};
    if (::stat(fileName.c_str(), &info) != 0) return std::nullopt;
    using namespace std::chrono;
    const auto since = seconds(info.st_mtim.tv_sec) + nanoseconds(info.st_mtim.tv_nsec);
    return system_clock::time_point(duration_cast<system_clock::duration>(since));
}

void CopyFileStream(const std::filesystem::path& source, const std::filesystem::path& destination) {
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) throw FileError("Cannot open file \"" + source.string() + "\": " + std::strerror(errno) + ".");
    try {
        ReplacingFile out(destination);
        std::array<char, 1 << 16> buffer;
        for (;;) {
            const ssize_t got = ::read(in, buffer.data(), buffer.size());
            if (got < 0) {
                if (errno == EINTR) continue;
                throw FileError("Cannot read file \"" + source.string() + "\": " + std::strerror(errno) + ".");
            }
            if (got == 0) break;
            out.write(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
        }
        out.commit();
    } catch (...) {
        ::close(in);
        throw;
    }
    ::close(in);
}

std::string ReadFileBytes(const std::filesystem::path& fileName) {
    // Opened without waiting: a pipe under the name would otherwise hold the
    // program until some other program wrote to it, and a device would never
    // end. Only a regular file is read.
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw FileError("Cannot open file \"" + fileName.string() + "\": " + std::strerror(errno) + ".");
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw FileError("Cannot open file \"" + fileName.string() + "\": " + kNotRegularFile + ".");
    }
    std::string bytes;
    std::array<char, 1 << 16> buffer;
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            throw FileError("Cannot read file \"" + fileName.string() + "\": " + std::strerror(error) + ".");
        }
        if (got == 0) break;
        bytes.append(buffer.data(), static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

void WriteFileReplacing(const std::filesystem::path& fileName, std::string_view bytes) {
    ReplacingFile out(fileName);
    out.write(bytes);
    out.commit();
}

namespace {
constexpr std::size_t kReplacementBlock = 1 << 16;
}  // namespace

struct FileReplacement::Target : ReplacingFile {
    using ReplacingFile::ReplacingFile;
};

FileReplacement::FileReplacement(const std::filesystem::path& fileName)
    : file_(std::make_unique<Target>(fileName)) {
    pending_.reserve(kReplacementBlock);
}

FileReplacement::~FileReplacement() = default;

void FileReplacement::Write(std::string_view bytes) {
    pending_ += bytes;
    if (pending_.size() >= kReplacementBlock) flush();
}

void FileReplacement::flush() {
    file_->write(pending_);
    pending_.clear();
}

void FileReplacement::Commit() {
    flush();
    file_->commit();
}

bool DeleteExistingFile(const std::filesystem::path& fileName, UserMessages& messages) {
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(fileName, ec))) return true;
    if (std::filesystem::remove(fileName, ec) && !ec) return true;
    messages.show("Close " + fileName.string() + " which is open in another program.");
    return false;
}

namespace {
// Why the user may not write there; empty when he may. Not marked
// read-only, and writable: the mark counts even for the administrator,
// whose rights would otherwise pass over it.
std::string WriteRefusal(const std::filesystem::path& name, int access, const char* markedReadOnly) {
    struct stat info {};
    if (::stat(name.c_str(), &info) != 0) return std::strerror(errno);
    if ((info.st_mode & 0222) == 0) return markedReadOnly;
    if (::access(name.c_str(), access) != 0) return std::strerror(errno);
    return {};
}

bool IsWritable(const std::filesystem::path& name, int access) {
    return WriteRefusal(name, access, "read-only").empty();
}
}  // namespace

std::string ReplaceRefusal(const std::filesystem::path& fileName) {
    std::filesystem::path target;
    try {
        target = WriteTargetOf(fileName);
    } catch (const FileError& e) {
        return e.what();
    }
    std::string why;
    struct stat file {};
    const bool exists = ::lstat(target.c_str(), &file) == 0;
    if (exists && !S_ISREG(file.st_mode)) why = kNotRegularFile;
    if (exists && why.empty()) why = WriteRefusal(target, W_OK, "it is read-only");
    const std::filesystem::path folder = FolderOf(target);
    if (why.empty()) why = WriteRefusal(folder, W_OK | X_OK, "its folder is read-only");
    // In a folder marked "sticky" (as the system's temporary folder is) only
    // the file's owner, the folder's owner or the administrator may replace
    // a file; the system would refuse the rename after the whole new file
    // was written.
    struct stat dir {};
    if (why.empty() && exists && ::stat(folder.c_str(), &dir) == 0 && (dir.st_mode & S_ISVTX) != 0) {
        const uid_t user = ::geteuid();
        if (user != 0 && user != file.st_uid && user != dir.st_uid)
            why = "it belongs to another user, and in its folder only a file's owner may replace it";
    }
    return why.empty() ? why : "Cannot write file \"" + fileName.string() + "\": " + why + ".";
}

ReplacingName::ReplacingName(const std::filesystem::path& fileName, std::string_view extension)
    : shown_(fileName), target_(WriteTargetOf(fileName)) {
    const std::string refusal = ReplaceRefusal(fileName);
    if (!refusal.empty()) throw FileError(refusal);
    // What the replacement keeps of the file it replaces.
    struct stat info {};
    if (::stat(target_.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
        replaces_ = true;
        mode_ = info.st_mode & 07777;
        owner_ = info.st_uid;
        group_ = info.st_gid;
    }
    const std::filesystem::path folder = FolderOf(target_);
    RemoveLeftoverFiles(folder);
    folderLock_ = LockFolderForWriting(folder);
    std::random_device random;
    const std::string stem = "." + target_.stem().string() + std::string(kPartTag);
    for (int attempt = 0; attempt < 100; ++attempt) {
        path_ = target_.parent_path() / (stem + std::to_string(random()) + ".part" + std::string(extension));
        if (!FileExists(path_.string())) return;
    }
    if (folderLock_ >= 0) ::close(folderLock_);
    throw FileError("Cannot create file \"" + fileName.string() + "\": " + std::strerror(EEXIST) + ".");
}

ReplacingName::~ReplacingName() {
    if (!committed_ && !path_.empty()) {
        ::unlink(path_.c_str());
        ::unlink((path_.string() + "-journal").c_str());
    }
    if (folderLock_ >= 0) ::close(folderLock_);
}

ReplacingName::ReplacingName(ReplacingName&& other) noexcept
    : shown_(std::move(other.shown_)), target_(std::move(other.target_)), path_(std::move(other.path_)),
      folderLock_(std::exchange(other.folderLock_, -1)), replaces_(other.replaces_), mode_(other.mode_),
      owner_(other.owner_), group_(other.group_), committed_(std::exchange(other.committed_, true)) {}

void ReplacingName::Commit() {
    if (replaces_) {
        // The owner first: a change of owner may take special bits off the mode.
        if (::chown(path_.c_str(), owner_, group_) != 0) (void)!::chown(path_.c_str(), static_cast<uid_t>(-1), group_);
        if (::chmod(path_.c_str(), mode_) != 0)
            throw FileError("Cannot write file \"" + shown_.string() + "\": " + std::strerror(errno) + ".");
    }
    if (::rename(path_.c_str(), target_.c_str()) != 0)
        throw FileError("Cannot replace file \"" + shown_.string() + "\": " + std::strerror(errno) + ".");
    committed_ = true;
    // A journal of the file just replaced must not be played into the new one.
    ::unlink((target_.string() + "-journal").c_str());
}

bool IsLeftoverName(std::string_view name) {
    if (name.size() < 2 || name.front() != '.') return false;
    // ".<name>.vellomar-tmp-xxxxxxxx" of the replacing writer.
    const std::string_view replacing(kReplacingTag);
    if (name.size() > replacing.size() + 8) {
        const std::string_view tail = name.substr(name.size() - replacing.size() - 8);
        if (tail.starts_with(replacing) && std::all_of(tail.begin() + static_cast<std::ptrdiff_t>(replacing.size()),
                                                       tail.end(), IsHexDigit))
            return true;
    }
    // ".<name>.vellomar-<digits>.part.<ext>" of a database or bridge file,
    // and the journal SQLite keeps beside such a database.
    if (name.ends_with("-journal")) name.remove_suffix(8);
    const std::size_t part = name.rfind(".part.");
    if (part == std::string_view::npos) return false;
    const std::string_view ext = name.substr(part + 6);
    if (ext.empty() || ext.size() > 10 || !std::all_of(ext.begin(), ext.end(), IsExtensionChar)) return false;
    const std::string_view before = name.substr(0, part);
    const std::size_t mark = before.rfind(kPartTag);
    if (mark == std::string_view::npos || mark == 0 || mark + kPartTag.size() == before.size()) return false;
    return std::all_of(before.begin() + static_cast<std::ptrdiff_t>(mark + kPartTag.size()), before.end(), IsDigit);
}

void RemoveLeftoverFiles(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // Held by another copy (or by another write of this one): its files may
    // be in the middle of being written.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return;
    }
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!IsLeftoverName(name)) continue;
        std::error_code statError;
        if (!std::filesystem::is_regular_file(it->symlink_status(statError)) || statError) continue;
        ::unlinkat(fd, name.c_str(), 0);
    }
    ::close(fd);
}

bool CanChangeInPlace(const std::filesystem::path& fileName) {
    return IsWritable(fileName, W_OK) && CanCreateFilesIn(FolderOf(WriteTargetOf(fileName)));
}

bool CanCreateFilesIn(const std::filesystem::path& folder) { return IsWritable(folder, W_OK | X_OK); }

std::filesystem::path WriteTargetOf(const std::filesystem::path& fileName) {
    std::filesystem::path p = fileName;
    // The system's own limit on links followed in one name.
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(p, ec)) || ec) return p;
        const std::filesystem::path link = std::filesystem::read_symlink(p, ec);
        if (ec) return p;
        p = link.is_absolute() ? link : p.parent_path() / link;
    }
    throw FileError("Cannot write file \"" + fileName.string() + "\": " + std::strerror(ELOOP) + ".");
}

std::string GetAppDataFolder() {
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return xdg;
    const std::string home = HomeFolder();
    return home.empty() ? std::string() : home + "/.local/share";
}

std::string GetHomeFolder() { return HomeFolder(); }

std::string GetComputerNameText() {
    std::array<char, 256> name{};
    if (::gethostname(name.data(), name.size() - 1) != 0) return {};
    std::string text(name.data());
    if (text.size() > 127) text.resize(127);
    return text;
}

namespace {
int ToPrinterDots(int value) {
    // value * 600 / 96 = value * 25 / 4, rounded half to even in integers.
    const long long n = static_cast<long long>(value) * 25;
    long long q = n / 4, r = n % 4;
    if (r < 0) {
        r += 4;
        --q;
    }
    if (r > 2 || (r == 2 && (q & 1) != 0)) ++q;
    return static_cast<int>(q);
}
}  // namespace

int ScreenToPrinterX(int value) { return ToPrinterDots(value); }
int ScreenToPrinterY(int value) { return ToPrinterDots(value); }

}  // namespace vm
