#include "engine/FileUtils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include "support/OtherProcess.h"
#include "support/RecordingMessages.h"
#include "support/FixedClock.h"
#include "support/TestData.h"

namespace vm {
namespace {

void WriteBytes(const std::filesystem::path& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
}

std::string ReadBytes(const std::filesystem::path& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::size_t CountEntries(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
}

// Restores an environment variable when the test ends.
class EnvVar {
public:
    explicit EnvVar(const char* name) : name_(name) {
        if (const char* v = std::getenv(name)) saved_ = v, had_ = true;
    }
    ~EnvVar() {
        if (had_)
            ::setenv(name_, saved_.c_str(), 1);
        else
            ::unsetenv(name_);
    }
    void set(const std::string& value) { ::setenv(name_, value.c_str(), 1); }
    void unset() { ::unsetenv(name_); }

private:
    const char* name_;
    std::string saved_;
    bool had_ = false;
};

TEST(FileUtils, DatedFileNameAddsLettersWhileFilesExist) {
    test::TempDir dir;
    const std::string folder = dir.path().string();
    EXPECT_EQ(DatedFileName(folder, "VM ", ".ini", 3, 3), folder + "/VM 3-3.ini");
    EXPECT_EQ(DatedFileName(folder + "/", "VM ", ".ini", 3, 3), folder + "/VM 3-3.ini");
    EXPECT_EQ(DatedFileName(folder, "Vellomar ", ".csv", 12, 31), folder + "/Vellomar 12-31.csv");

    WriteBytes(dir / "VM 3-3.ini", "");
    EXPECT_EQ(DatedFileName(folder, "VM ", ".ini", 3, 3), folder + "/VM 3-3a.ini");
    WriteBytes(dir / "VM 3-3a.ini", "");
    EXPECT_EQ(DatedFileName(folder, "VM ", ".ini", 3, 3), folder + "/VM 3-3b.ini");
    // Another extension or day is another name.
    EXPECT_EQ(DatedFileName(folder, "VM ", ".pbn", 3, 3), folder + "/VM 3-3.pbn");
    EXPECT_EQ(DatedFileName(folder, "VM ", ".ini", 3, 4), folder + "/VM 3-4.ini");
}

TEST(FileUtils, DatedFileNameGoesOnPastZ) {
    test::TempDir dir;
    WriteBytes(dir / "x1-2.sql", "");
    for (char c = 'a'; c <= 'z'; ++c) WriteBytes(dir / (std::string("x1-2") + c + ".sql"), "");
    EXPECT_EQ(DatedFileName(dir.path().string(), "x", ".sql", 1, 2), dir.path().string() + "/x1-2aa.sql");
}

TEST(FileUtils, DatedFileNameOfTodayIsFree) {
    test::TempDir dir;
    const std::string name = DatedFileName(dir.path().string(), "VM ", ".ini");
    EXPECT_TRUE(name.starts_with(dir.path().string() + "/VM "));
    EXPECT_TRUE(name.ends_with(".ini"));
    EXPECT_FALSE(std::filesystem::exists(name));
}

TEST(FileUtils, DateFromFileName) {
    struct Case {
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"Club-2023-05-17.pbn", "2023.05.17"},
        {"/home/x/event 05-17-98.lin", "1998.05.17"},
        {"05-17-49", "2049.05.17"},
        {"05-17-50", "2050.05.17"},
        {"05-17-51", "1951.05.17"},
        {"2199-12-31", "2199.12.31"},
        {"1981-01-01", "1981.01.01"},
        {"1980-01-02", ""},            // not a yyyy year, and month 80 of mm-dd-yy is none
        {"deals.pbn", ""},
        {"a-b-c-d", ""},
        {"2023-5-17.pbn", ""},       // no two dashes three apart
        {"x-05-17", ""},             // no month before the first dash
        {"2024-02-29.lin", "2024.02.29"},
        // Digits that form no date are passed over and the search goes on.
        {"2023-13-01 then 2023-04-05.pbn", "2023.04.05"},
        {"2023-04-31 2023-04-30.pbn", "2023.04.30"},
        {"2023-02-29.pbn", ""},
        {"02-30-21 or 2021-03-04", "2021.03.04"},
        {"00-00-00-01-02-03", "2003.01.02"},
        {"Club-ab-cd-2022-11-05", "2022.11.05"},
    };
    for (const Case& c : cases) EXPECT_EQ(DateFromFileName(c.name), c.expected) << c.name;
}

TEST(FileUtils, FileBaseName) {
    EXPECT_EQ(FileBaseName("/data/x/deals.2024.pbn"), "deals");
    EXPECT_EQ(FileBaseName("deals.2024.pbn"), "deals");
    EXPECT_EQ(FileBaseName("/data/x.y/deals"), "deals");
    EXPECT_EQ(FileBaseName("Vellomar-tempfile.sql"), "Vellomar-tempfile");
    EXPECT_EQ(FileBaseName(""), "");
}

TEST(FileUtils, FileDateOf) {
    test::TempDir dir;
    const auto name = dir / "deals.lin";
    EXPECT_FALSE(FileDateOf(name).has_value());
    // The files' own times, set to known moments, to the nanosecond: no
    // clock is read. They are compared with what the file system reports,
    // which a tool that fakes the clock shifts as well.
    using namespace std::chrono;
    const auto later = name.parent_path() / "later.lin";
    const auto step = seconds(90) + nanoseconds(123456789);
    for (const auto& [file, moment] :
         {std::pair{name, test::FixedMoment()}, std::pair{later, test::FixedMoment() + step}}) {
        WriteBytes(file, "x");
        std::filesystem::last_write_time(file, file_clock::from_sys(moment));
    }
    const auto date = FileDateOf(name);
    const auto laterDate = FileDateOf(later);
    ASSERT_TRUE(date.has_value() && laterDate.has_value());
    const auto reported = file_clock::to_sys(std::filesystem::last_write_time(name));
    EXPECT_EQ(*date, time_point_cast<system_clock::duration>(reported));
    EXPECT_EQ(*laterDate - *date, duration_cast<system_clock::duration>(step));
}

TEST(FileUtils, CopyFileStreamCopiesAndReplaces) {
    test::TempDir dir;
    std::string bytes;
    for (int i = 0; i < 200000; ++i) bytes += static_cast<char>(i * 7);
    WriteBytes(dir / "a.sql", bytes);
    CopyFileStream(dir / "a.sql", dir / "b.sql");
    EXPECT_EQ(ReadBytes(dir / "b.sql"), bytes);

    WriteBytes(dir / "c.sql", "short");
    CopyFileStream(dir / "c.sql", dir / "b.sql");
    EXPECT_EQ(ReadBytes(dir / "b.sql"), "short");
    EXPECT_EQ(CountEntries(dir.path()), 3u);  // no temporary file left behind

    WriteBytes(dir / "empty.sql", "");
    CopyFileStream(dir / "empty.sql", dir / "b.sql");
    EXPECT_EQ(ReadBytes(dir / "b.sql"), "");
}

TEST(FileUtils, CopyFileStreamFailureLeavesTheTargetAlone) {
    test::TempDir dir;
    WriteBytes(dir / "target.sql", "old contents");
    // Missing source: reported, the target unchanged.
    EXPECT_THROW(CopyFileStream(dir / "absent.sql", dir / "target.sql"), FileError);
    EXPECT_EQ(ReadBytes(dir / "target.sql"), "old contents");
    // Unreadable source (a folder): reported, the target unchanged, no temporary file.
    std::filesystem::create_directory(dir / "folder.sql");
    EXPECT_THROW(CopyFileStream(dir / "folder.sql", dir / "target.sql"), FileError);
    EXPECT_EQ(ReadBytes(dir / "target.sql"), "old contents");
    EXPECT_EQ(CountEntries(dir.path()), 2u);
    // Destination folder missing: reported.
    WriteBytes(dir / "src.sql", "x");
    EXPECT_THROW(CopyFileStream(dir / "src.sql", dir / "no" / "such.sql"), FileError);
    // Destination is a folder: the rename fails, the folder stays and no temporary file is left.
    EXPECT_THROW(CopyFileStream(dir / "src.sql", dir / "folder.sql"), FileError);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.sql"));
    EXPECT_EQ(CountEntries(dir.path()), 3u);
}

TEST(FileUtils, CopyFileStreamKeepsTheTargetsPermissions) {
    test::TempDir dir;
    WriteBytes(dir / "src", "new");
    WriteBytes(dir / "dst", "old");
    std::filesystem::permissions(dir / "dst", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    CopyFileStream(dir / "src", dir / "dst");
    EXPECT_EQ(std::filesystem::status(dir / "dst").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(FileUtils, WriteFileReplacing) {
    test::TempDir dir;
    WriteFileReplacing(dir / "Library.INI", "[A]\n1=x\n");
    EXPECT_EQ(ReadBytes(dir / "Library.INI"), "[A]\n1=x\n");
    WriteFileReplacing(dir / "Library.INI", "");
    EXPECT_EQ(ReadBytes(dir / "Library.INI"), "");
    EXPECT_THROW(WriteFileReplacing(dir / "none" / "Library.INI", "x"), FileError);
    EXPECT_EQ(CountEntries(dir.path()), 1u);
}

TEST(FileUtils, LeftoverNamesAreOnlyTheProgramsOwn) {
    struct Case {
        const char* name;
        bool leftover;
    };
    const Case cases[] = {
        {".out.vellomar-1414503225.part.pbn", true},
        {".out.vellomar-1414503225.part.sql", true},
        {".out.vellomar-1414503225.part.sql-journal", true},
        {".Vellomar-tempfile.vellomar-7.part.sql", true},
        {".my deals 3-3.vellomar-42.part.lin", true},
        {".Vellomar Options.INI.vellomar-tmp-0a1b2c3d", true},
        {".b.sql.vellomar-tmp-ffffffff", true},
        // Another program's files shaped alike, without the program's mark.
        {".out-1414503225.part.pbn", false},
        {".out-1414503225.part.sql-journal", false},
        {".b.sql.tmp-ffffffff", false},
        {".Vellomar Options.INI.tmp-0a1b2c3d", false},
        {"out.vellomar-1414503225.part.pbn", false},   // not hidden: the user's own
        {".vellomar-12.part.pbn", false},              // no name before the mark
        {".out.vellomar-.part.pbn", false},            // no number
        {".out.vellomar-12x.part.pbn", false},         // not a number
        {".out.vellomar-12.part.", false},             // no extension
        {".out.vellomar-12.part.p/b", false},          // not an extension
        {".out.vellomar-12.part.sql-wal", false},      // SQLite's, never made here
        {".b.sql.vellomar-tmp-0A1B2C3D", false},       // the writer uses small letters
        {".b.sql.vellomar-tmp-0a1b2c3", false},        // too short
        {"deals.sql-journal", false},         // the journal of a user's database
        {".hidden", false},
        {".", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsLeftoverName(c.name), c.leftover) << c.name;
}

TEST(FileUtils, LeftoversGoWhenTheProgramNextWritesInTheirFolder) {
    test::TempDir dir;
    // While a copy of the program writes in the folder, nothing goes.
    std::optional<ReplacingName> busy;
    busy.emplace(dir / "other.sql", ".sql");
    const std::vector<std::string> leftovers = {".out.vellomar-1414503225.part.pbn",
                                                ".out.vellomar-1414503225.part.sql",
                                                ".out.vellomar-1414503225.part.sql-journal",
                                                ".Vellomar Options.INI.vellomar-tmp-0a1b2c3d"};
    for (const std::string& name : leftovers) WriteBytes(dir / name, std::string(1000, 'x'));
    WriteBytes(dir / "deals.sql", "mine");
    WriteBytes(dir / "deals.sql-journal", "mine");
    WriteBytes(dir / ".hidden", "mine");
    // Another program's temporary files, shaped like the program's own.
    WriteBytes(dir / ".notes.txt.tmp-0a1b2c3d", "theirs");
    WriteBytes(dir / ".out-1414503225.part.pbn", "theirs");
    // Names that look like leftovers but are no plain files stay too.
    std::filesystem::create_directory(dir / ".x.vellomar-1.part.sql");
    std::filesystem::create_symlink(dir / "deals.sql", dir / ".y.vellomar-2.part.pbn");
    const std::size_t others = 7;

    RemoveLeftoverFiles(dir.path());
    WriteFileReplacing(dir / "busy.ini", "[Options]\n");
    EXPECT_EQ(CountEntries(dir.path()), leftovers.size() + others + 1);
    busy.reset();
    WriteFileReplacing(dir / "options.ini", "[Options]\n");
    EXPECT_EQ(CountEntries(dir.path()), others + 2);
    for (const std::string& name : leftovers) EXPECT_FALSE(std::filesystem::exists(dir / name)) << name;
    EXPECT_EQ(ReadBytes(dir / "deals.sql"), "mine");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / ".y.vellomar-2.part.pbn"));
    EXPECT_EQ(ReadBytes(dir / ".notes.txt.tmp-0a1b2c3d"), "theirs");
    EXPECT_EQ(ReadBytes(dir / ".out-1414503225.part.pbn"), "theirs");
}

TEST(FileUtils, AKilledWritersFileIsALeftoverTheWorkingOnesIsNot) {
    test::TempDir dir;
    std::string killedName;
    // A copy of the program killed in the middle of a write.
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ReplacingName name(dir / "out.pbn", ".pbn");
        std::ofstream(name.path()) << "half a file";
        const std::string text = name.string();
        (void)!::write(pipeEnds[1], text.data(), text.size());
        ::close(pipeEnds[1]);
        std::raise(SIGKILL);
    }
    ::close(pipeEnds[1]);
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0) killedName.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(std::filesystem::exists(killedName));

    ReplacingName working(dir / "out.pbn", ".pbn");
    WriteBytes(working.path(), "being written");
    EXPECT_FALSE(std::filesystem::exists(killedName));
    // Another write in the folder while this one is at work keeps its file.
    WriteFileReplacing(dir / "other.ini", "x");
    EXPECT_EQ(ReadBytes(working.path()), "being written");
}

TEST(FileUtils, ReplacingThroughASymbolicLinkKeepsTheLink) {
    test::TempDir dir;
    std::filesystem::create_directory(dir / "real");
    WriteBytes(dir / "real" / "options.ini", "old");
    std::filesystem::create_symlink("real/options.ini", dir / "link.ini");  // relative to the link's folder
    std::filesystem::create_symlink(dir / "link.ini", dir / "link2.ini");   // a link to a link

    WriteFileReplacing(dir / "link2.ini", "new");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.ini"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link2.ini"));
    EXPECT_EQ(ReadBytes(dir / "real" / "options.ini"), "new");
    EXPECT_EQ(CountEntries(dir.path()), 3u);
    EXPECT_EQ(CountEntries(dir / "real"), 1u) << "the new file is built beside the file it replaces";

    WriteBytes(dir / "src", "copied");
    CopyFileStream(dir / "src", dir / "link.ini");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.ini"));
    EXPECT_EQ(ReadBytes(dir / "real" / "options.ini"), "copied");

    // A link to a file not yet there makes that file.
    std::filesystem::create_symlink("real/new.ini", dir / "dangling.ini");
    WriteFileReplacing(dir / "dangling.ini", "made");
    EXPECT_EQ(ReadBytes(dir / "real" / "new.ini"), "made");

    // Links in a circle: reported, nothing changes.
    std::filesystem::create_symlink(dir / "b.ini", dir / "a.ini");
    std::filesystem::create_symlink(dir / "a.ini", dir / "b.ini");
    EXPECT_THROW(WriteFileReplacing(dir / "a.ini", "x"), FileError);
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "a.ini"));
    EXPECT_EQ(WriteTargetOf(dir / "src"), dir / "src");
}

TEST(FileUtils, FilesMarkedReadOnlyAreNotChangedInPlace) {
    test::TempDir dir;
    namespace fs = std::filesystem;
    WriteBytes(dir / "deals.sql", "x");
    EXPECT_TRUE(CanChangeInPlace(dir / "deals.sql"));
    EXPECT_FALSE(CanChangeInPlace(dir / "absent.sql"));
    fs::permissions(dir / "deals.sql", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_FALSE(CanChangeInPlace(dir / "deals.sql"));
    fs::permissions(dir / "deals.sql", fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(CanChangeInPlace(dir / "deals.sql"));
    // SQLite keeps its journal beside the file: the folder must take it.
    fs::permissions(dir.path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_FALSE(CanChangeInPlace(dir / "deals.sql"));
    fs::permissions(dir.path(), fs::perms::owner_write, fs::perm_options::add);
}

// Only a regular file is read: a pipe under the name is not waited on (the
// reading would otherwise hold the program until another program wrote to
// it), a folder is refused as well. Each read runs in a process of its
// own that is ended after a while, so that a wait fails the test instead of
// holding it.
TEST(FileUtils, OnlyRegularFilesAreReadAndNoPipeIsWaitedOn) {
    namespace fs = std::filesystem;
    test::TempDir dir;
    const fs::path pipe = dir / "Vellomar Options.INI";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    fs::create_directory(dir / "folder.ini");
    for (const fs::path& file : {pipe, dir / "folder.ini"}) {
        const std::string told = test::AskChild([&file] {
            try {
                ReadFileBytes(file);
                return std::string("read");
            } catch (const FileError& e) {
                return std::string(e.what());
            }
        });
        EXPECT_EQ(told, "Cannot open file \"" + file.string() + "\": it is not a regular file.");
    }
    EXPECT_TRUE(fs::is_fifo(pipe));
    WriteBytes(dir / "plain.ini", "[Options]\n");
    EXPECT_EQ(ReadFileBytes(dir / "plain.ini"), "[Options]\n");
}

// Every way the program writes a file whole: the bytes at once, a copy,
// piece by piece, and a file a writer makes under the replacing name
// (SQLite, the PBN writer).
const std::vector<std::pair<const char*, std::function<void(const std::filesystem::path&)>>>& WholeFileWriters() {
    static const std::vector<std::pair<const char*, std::function<void(const std::filesystem::path&)>>> writers = {
        {"bytes", [](const std::filesystem::path& f) { WriteFileReplacing(f, "new"); }},
        {"copy",
         [](const std::filesystem::path& f) {
             const std::filesystem::path source = f.parent_path().parent_path() / "source";
             WriteBytes(source, "new");
             CopyFileStream(source, f);
         }},
        {"pieces",
         [](const std::filesystem::path& f) {
             FileReplacement out(f);
             out.Write("ne");
             out.Write("w");
             out.Commit();
         }},
        {"by name",
         [](const std::filesystem::path& f) {
             ReplacingName name(f, ".pbn");
             WriteBytes(name.path(), "new");
             name.Commit();
         }},
    };
    return writers;
}

std::filesystem::perms PermissionsOf(const std::filesystem::path& f) { return std::filesystem::status(f).permissions(); }

// A replaced file keeps its permissions; one marked read-only, or in a
// folder marked read-only, is refused by name and stays as it was. (Tests
// run as the administrator too, whose rights pass over the marks.)
TEST(FileUtils, EveryWholeFileWriteKeepsPermissionsAndRefusesReadOnlyFiles) {
    namespace fs = std::filesystem;
    using fs::perms;
    for (const auto& [how, write] : WholeFileWriters()) {
        SCOPED_TRACE(how);
        test::TempDir dir;
        fs::create_directory(dir / "files");
        const fs::path file = dir / "files" / "deals.pbn";
        for (const perms mode : {perms::owner_read | perms::owner_write,
                                 perms::owner_read | perms::owner_write | perms::group_read,
                                 perms::owner_all | perms::group_read | perms::group_write | perms::others_read}) {
            WriteBytes(file, "old");
            fs::permissions(file, mode);
            write(file);
            EXPECT_EQ(ReadBytes(file), "new");
            EXPECT_EQ(PermissionsOf(file), mode);
        }
        // A new file takes the usual permissions.
        write(dir / "files" / "new.pbn");
        EXPECT_EQ(ReadBytes(dir / "files" / "new.pbn"), "new");

        WriteBytes(file, "old");
        const perms readOnly = perms::owner_read | perms::group_read | perms::others_read;
        fs::permissions(file, readOnly);
        try {
            write(file);
            ADD_FAILURE() << "a read-only file was replaced";
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot write file \"" + file.string() + "\": it is read-only.");
        }
        EXPECT_EQ(ReadBytes(file), "old");
        EXPECT_EQ(PermissionsOf(file), readOnly);

        fs::permissions(file, perms::owner_write, fs::perm_options::add);
        fs::permissions(dir / "files", perms::owner_write | perms::group_write | perms::others_write,
                        fs::perm_options::remove);
        EXPECT_THROW(write(file), FileError);
        EXPECT_THROW(write(dir / "files" / "other.pbn"), FileError);
        fs::permissions(dir / "files", perms::owner_write, fs::perm_options::add);
        EXPECT_EQ(ReadBytes(file), "old");
        EXPECT_EQ(CountEntries(dir / "files"), 2u) << "no temporary file is left";
    }
}

// A name that holds no regular file (a pipe, a folder) is not replaced by
// one: the write is refused before anything is written.
TEST(FileUtils, WhatIsNoRegularFileIsNotReplaced) {
    namespace fs = std::filesystem;
    for (const auto& [how, write] : WholeFileWriters()) {
        SCOPED_TRACE(how);
        test::TempDir dir;
        fs::create_directory(dir / "files");
        const fs::path pipe = dir / "files" / "pipe.pbn";
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
        const fs::path folder = dir / "files" / "folder.pbn";
        fs::create_directory(folder);
        for (const fs::path& target : {pipe, folder}) {
            EXPECT_EQ(ReplaceRefusal(target), "Cannot write file \"" + target.string() + "\": it is not a regular file.");
            EXPECT_THROW(write(target), FileError);
        }
        EXPECT_TRUE(fs::is_fifo(pipe));
        EXPECT_TRUE(fs::is_directory(folder));
        EXPECT_EQ(CountEntries(dir / "files"), 2u) << "no temporary file is left";
    }
}

// In a folder marked sticky (as the system's temporary folder is), the
// system lets only a file's owner, the folder's owner and the
// administrator replace a file. Another user's file there is refused
// before anything is written, in plain words, where the system would have
// refused the rename at the end; the user's own file, and any file in his
// own sticky folder, is replaced as anywhere.
TEST(FileUtils, InAStickyFolderOnlyTheOwnersReplaceAFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the administrator can make files of another user";
    namespace fs = std::filesystem;
    test::TempDir dir;
    fs::permissions(dir.path(), fs::perms::all);
    const fs::path shared = dir / "shared";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    const fs::path others = shared / "deals.pbn", own = shared / "mine.pbn";
    WriteBytes(others, "old");
    WriteBytes(own, "old");
    // Anyone may write into the file: only the folder's rule keeps it.
    fs::permissions(others, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    ASSERT_EQ(::chown(own.c_str(), test::kOtherUser, test::kOtherUser), 0);
    const std::string refusal = "Cannot write file \"" + others.string() +
                                "\": it belongs to another user, and in its folder only a file's owner may replace it.";

    EXPECT_EQ(test::AskChild([&] {
                  if (!test::BecomeOtherUser()) return std::string("no other user");
                  std::string wrong;
                  // The system's own rule, which the program follows.
                  WriteBytes(shared / "new.pbn", "new");
                  if (::rename((shared / "new.pbn").c_str(), others.c_str()) == 0 || errno != EPERM)
                      wrong += "the system let another user's file be replaced\n";
                  if (ReplaceRefusal(others) != refusal) wrong += "refusal: " + ReplaceRefusal(others) + "\n";
                  for (const auto& [how, write] : WholeFileWriters()) {
                      try {
                          write(others);
                          wrong += std::string(how) + ": another user's file was replaced\n";
                      } catch (const FileError& e) {
                          if (e.what() != refusal) wrong += std::string(how) + ": " + e.what() + "\n";
                      }
                      write(own);
                      if (ReadBytes(own) != "new") wrong += std::string(how) + ": the user's own file was not replaced\n";
                      WriteBytes(own, "old");
                  }
                  return wrong;
              }),
              "");
    EXPECT_EQ(ReadBytes(others), "old");
    struct stat info {};
    ASSERT_EQ(::stat(others.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 0u);

    // The owner of the sticky folder, and the administrator, replace any file in it.
    EXPECT_EQ(ReplaceRefusal(own), "");
    ASSERT_EQ(::chown(shared.c_str(), test::kOtherUser, test::kOtherUser), 0);
    EXPECT_EQ(test::AskChild([&] {
                  if (!test::BecomeOtherUser()) return std::string("no other user");
                  if (!ReplaceRefusal(others).empty()) return ReplaceRefusal(others);
                  WriteFileReplacing(others, "new");
                  return std::string();
              }),
              "");
    EXPECT_EQ(ReadBytes(others), "new");
}

// A file the user may not write, though its folder is his, is refused and
// keeps its owner; a file the administrator replaces keeps its owner too.
TEST(FileUtils, AnotherUsersFileIsRefusedAndAReplacedFileKeepsItsOwner) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the administrator can make files of another user";
    namespace fs = std::filesystem;
    constexpr uid_t kNobody = 65534;
    for (const auto& [how, write] : WholeFileWriters()) {
        SCOPED_TRACE(how);
        test::TempDir dir;
        fs::permissions(dir.path(), fs::perms::all);
        fs::create_directory(dir / "files");
        fs::permissions(dir / "files", fs::perms::all);
        const fs::path file = dir / "files" / "deals.pbn";
        WriteBytes(file, "old");
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                  fs::perms::others_read);
        const bool refused = test::RunInChild([&, &write = write] {
            if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) std::_Exit(3);
            try {
                write(file);
            } catch (const FileError& e) {
                if (std::string(e.what()) == "Cannot write file \"" + file.string() + "\": Permission denied.")
                    std::_Exit(0);
            }
            std::_Exit(1);
        });
        EXPECT_TRUE(refused);
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, 0u);
        EXPECT_EQ(ReadBytes(file), "old");
        EXPECT_EQ(CountEntries(dir / "files"), 1u);

        ASSERT_EQ(::chown(file.c_str(), kNobody, kNobody), 0);
        write(file);
        ASSERT_EQ(::stat(file.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, kNobody);
        EXPECT_EQ(info.st_gid, kNobody);
        EXPECT_EQ(ReadBytes(file), "new");
    }
}

TEST(FileUtils, DeleteExistingFile) {
    test::TempDir dir;
    test::RecordingMessages messages;
    EXPECT_TRUE(DeleteExistingFile(dir / "absent.sql", messages));
    WriteBytes(dir / "work.sql", "x");
    EXPECT_TRUE(DeleteExistingFile(dir / "work.sql", messages));
    EXPECT_FALSE(std::filesystem::exists(dir / "work.sql"));
    EXPECT_TRUE(messages.shown.empty());

    // A non-empty folder cannot be deleted as a file.
    std::filesystem::create_directories(dir / "busy.sql" / "inner");
    EXPECT_FALSE(DeleteExistingFile(dir / "busy.sql", messages));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], "Close " + (dir / "busy.sql").string() + " which is open in another program.");
    EXPECT_TRUE(std::filesystem::exists(dir / "busy.sql"));
}

TEST(FileUtils, AppDataFolderFollowsXdg) {
    EnvVar xdg("XDG_DATA_HOME");
    EnvVar home("HOME");
    home.set("/home/player");
    xdg.set("/data/xdg");
    EXPECT_EQ(GetAppDataFolder(), "/data/xdg");
    xdg.set("relative/is/ignored");
    EXPECT_EQ(GetAppDataFolder(), "/home/player/.local/share");
    xdg.unset();
    EXPECT_EQ(GetAppDataFolder(), "/home/player/.local/share");
    home.unset();
    EXPECT_EQ(GetAppDataFolder(), "");
}

TEST(FileUtils, ComputerName) {
    const std::string name = GetComputerNameText();
    EXPECT_LE(name.size(), 127u);
    EXPECT_EQ(name.find('\0'), std::string::npos);
}

TEST(FileUtils, PixelScaling) {
    EXPECT_EQ(ScaleDPI(10, 0), 10);
    EXPECT_EQ(ScaleDPI(10, 25), 12);
    EXPECT_EQ(ScaleDPI(100, 50), 150);
    EXPECT_EQ(ScaleDPI(10, 25, 192), 25);
    struct Case {
        int value;
        int expected;
    };
    // value * 25 / 4: .25 down, .75 up, .5 to even
    const Case cases[] = {{0, 0}, {1, 6}, {2, 12}, {3, 19}, {4, 25}, {6, 38}, {10, 62}, {14, 88}, {-2, -12}, {-1, -6}, {-3, -19}};
    for (const Case& c : cases) {
        EXPECT_EQ(ScreenToPrinterX(c.value), c.expected) << c.value;
        EXPECT_EQ(ScreenToPrinterY(c.value), c.expected) << c.value;
    }
}

}  // namespace
}  // namespace vm
