// The save paths over real files: which path each file takes, what it keeps, what a
// failure leaves, also as an unprivileged user.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "storage/in_place_write.h"
#include "storage/safe_file_writer.h"
#include "test_files.h"

namespace glyph {
namespace {

using testing::Names;
using testing::ReadWholeFile;
using testing::TemporaryDirectory;
using testing::WriteWholeFile;

constexpr uid_t kNobody = 65534;

struct stat StatOf(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
    return info;
}

// Runs body in a child process, as user and group 65534 when the test runs as root,
// and returns what it reported: "" for success, else what went wrong.
std::string InChildAsNobody(const std::function<std::string()>& body) {
    int channel[2];
    if (pipe(channel) != 0) {
        return "pipe failed";
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::string report;
        if (geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setresgid(kNobody, kNobody, kNobody) != 0 ||
             setresuid(kNobody, kNobody, kNobody) != 0)) {
            report = "could not become user 65534";
        } else {
            report = body();
        }
        if (write(channel[1], report.data(), report.size()) < 0) {
            _exit(2);
        }
        _exit(0);
    }
    close(channel[1]);
    std::string report;
    char buffer[256];
    ssize_t got = 0;
    while ((got = read(channel[0], buffer, sizeof buffer)) > 0) {
        report.append(buffer, static_cast<size_t>(got));
    }
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        report += " (the child did not end normally)";
    }
    return report;
}

// Files that the unprivileged user must own or reach.
void GiveToNobody(const std::filesystem::path& path) {
    if (geteuid() == 0) {
        ASSERT_EQ(chown(path.c_str(), kNobody, kNobody), 0) << path;
    }
}

std::string Expect(bool ok, const std::string& what) {
    return ok ? "" : what + "; ";
}

TEST(SaveRoutes, WhichFileTheSaveLeaves) {
    struct Case {
        const char* name;
        std::function<void(const TemporaryDirectory&)> prepare;
        bool sameInode;  // written in place rather than renamed over
    };
    const Case cases[] = {
        {"a file of our own with one link", [](const TemporaryDirectory&) {}, false},
        {"a second hard link",
         [](const TemporaryDirectory& d) {
             std::filesystem::create_hard_link(d / "A.BIN", d / "OTHER.BIN");
         },
         true},
        {"an extended attribute",
         [](const TemporaryDirectory& d) {
             ASSERT_EQ(setxattr((d / "A.BIN").c_str(), "user.note", "keep", 4, 0), 0);
         },
         true},
    };
    for (const Case& c : cases) {
        TemporaryDirectory dir;
        WriteWholeFile(dir / "A.BIN", std::string(1000, 'o'));
        chmod((dir / "A.BIN").c_str(), 0640);
        c.prepare(dir);
        const struct stat before = StatOf(dir / "A.BIN");
        ASSERT_EQ(WriteFileSafely(dir / "A.BIN", "new bytes"), FileError::None) << c.name;
        const struct stat after = StatOf(dir / "A.BIN");
        EXPECT_EQ(ReadWholeFile(dir / "A.BIN"), "new bytes") << c.name;
        EXPECT_EQ(after.st_ino == before.st_ino, c.sameInode) << c.name;
        EXPECT_EQ(after.st_mode & 07777, 0640u) << c.name;
        EXPECT_EQ(after.st_nlink, before.st_nlink) << c.name;
        if (std::filesystem::exists(dir / "OTHER.BIN")) {
            EXPECT_EQ(ReadWholeFile(dir / "OTHER.BIN"), "new bytes") << c.name;
        }
        char value[8] = {};
        if (getxattr((dir / "A.BIN").c_str(), "user.note", value, sizeof value) >= 0) {
            EXPECT_STREQ(value, "keep") << c.name;
        }
        const auto names = Names(dir.path());
        for (const std::string& name : names) {
            EXPECT_FALSE(name.starts_with(".")) << c.name << ": left " << name;
        }
    }
}

TEST(SaveRoutes, EveryNameTheFileSystemTakesSaves) {
    TemporaryDirectory dir;
    for (size_t length : {size_t{1}, size_t{200}, size_t{248}, size_t{255}}) {
        const std::string name(length, 'n');
        EXPECT_EQ(WriteFileSafely(dir / name, "x"), FileError::None) << length;
        EXPECT_EQ(WriteFileSafely(dir / name, "y"), FileError::None) << length << ", replaced";
        EXPECT_EQ(ReadWholeFile(dir / name), "y") << length;
    }
    EXPECT_EQ(WriteFileSafely(dir / std::string(256, 'n'), "x"), FileError::BadFileName);
}

TEST(SaveRoutes, RootKeepsAnotherUsersFileHisAndRefusesOneWithNoWriteBit) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root: only root may give a file to another user";
    }
    TemporaryDirectory dir;
    WriteWholeFile(dir / "THEIRS.BIN", "old");
    ASSERT_EQ(chown((dir / "THEIRS.BIN").c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(WriteFileSafely(dir / "THEIRS.BIN", "new"), FileError::None);
    EXPECT_EQ(StatOf(dir / "THEIRS.BIN").st_uid, kNobody);
    EXPECT_EQ(StatOf(dir / "THEIRS.BIN").st_gid, kNobody);

    WriteWholeFile(dir / "RO.BIN", "old");
    chmod((dir / "RO.BIN").c_str(), 0444);
    EXPECT_EQ(WriteFileSafely(dir / "RO.BIN", "new"), FileError::PathFileAccessError);
    EXPECT_EQ(ReadWholeFile(dir / "RO.BIN"), "old");
    // Any write bit lets root write, as everywhere on Linux.
    WriteWholeFile(dir / "W.BIN", "old");
    chmod((dir / "W.BIN").c_str(), 0020);
    EXPECT_EQ(WriteFileSafely(dir / "W.BIN", "new"), FileError::None);
}

// A directory that takes no new file: the save writes the file in place with the copy
// of its old bytes in the user's state folder, and a failure there, or a state folder
// that cannot take the copy, refuses the save and leaves the old bytes.
TEST(SaveAsUser, InAClosedDirectoryTheOldBytesSurviveAFullDiskOrNoCopy) {
    TemporaryDirectory dir;
    GiveToNobody(dir.path());
    std::filesystem::create_directories(dir / "home" / "glyphmonger");
    std::filesystem::create_directories(dir / "roots" / "glyphmonger");
    chmod((dir / "home" / "glyphmonger").c_str(), 0700);
    chmod((dir / "roots" / "glyphmonger").c_str(), 0700);
    GiveToNobody(dir / "home");
    GiveToNobody(dir / "home" / "glyphmonger");
    WriteWholeFile(dir / "OLD.BIN", std::string(1000, 'o'));
    WriteWholeFile(dir / "OK.BIN", std::string(1000, 'o'));
    GiveToNobody(dir / "OLD.BIN");
    GiveToNobody(dir / "OK.BIN");
    chmod(dir.path().c_str(), 0555);
    const bool startedAsRoot = geteuid() == 0;
    const std::string report = InChildAsNobody([&] {
        std::string problems;
        const std::string fresh(576, 'n');
        const std::string old(1000, 'o');
        setenv("XDG_STATE_HOME", (dir / "home").c_str(), 1);
        problems += Expect(WriteFileSafely(dir / "OK.BIN", fresh) == FileError::None, "OK.BIN");
        problems += Expect(ReadWholeFile(dir / "OK.BIN") == fresh, "OK.BIN's bytes");
        // A state folder of another user's takes no copy: no save.
        if (geteuid() == kNobody && getuid() == kNobody && startedAsRoot) {
            setenv("XDG_STATE_HOME", (dir / "roots").c_str(), 1);
            problems += Expect(WriteFileSafely(dir / "OLD.BIN", fresh) != FileError::None,
                               "a save without a copy of the old bytes refused");
            problems += Expect(ReadWholeFile(dir / "OLD.BIN") == old, "OLD.BIN without a copy");
        }
        unsetenv("XDG_STATE_HOME");
        setenv("HOME", "relative", 1);
        problems += Expect(WriteFileSafely(dir / "OLD.BIN", fresh) != FileError::None,
                           "a save without a state folder refused");
        problems += Expect(ReadWholeFile(dir / "OLD.BIN") == old, "OLD.BIN without a folder");
        setenv("XDG_STATE_HOME", (dir / "home").c_str(), 1);
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = {100, 100};
        setrlimit(RLIMIT_FSIZE, &small);
        problems += Expect(WriteFileSafely(dir / "OLD.BIN", fresh) == FileError::DiskFull,
                           "Disk full reported");
        problems += Expect(ReadWholeFile(dir / "OLD.BIN") == old, "OLD.BIN as it was");
        const std::string longer(3000, 'n');
        problems += Expect(WriteFileSafely(dir / "OLD.BIN", longer) == FileError::DiskFull,
                           "Disk full for a longer file");
        problems +=
            Expect(ReadWholeFile(dir / "OLD.BIN") == old, "OLD.BIN as it was after a longer one");
        return problems;
    });
    chmod(dir.path().c_str(), 0755);
    EXPECT_EQ(report, "");
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"OK.BIN", "OLD.BIN", "home", "roots"}));
    EXPECT_EQ(Names(dir / "home" / "glyphmonger"), (std::vector<std::string>{}));
}

TEST(SaveAsUser, WriteAccessIsWhatTheUserMayReallyDo) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to make files of another owner for user 65534";
    }
    TemporaryDirectory dir;
    // A shared sticky directory, as /tmp is, with files of root's that user 65534 may
    // write through their group.
    chmod(dir.path().c_str(), 01777);
    struct Case {
        const char* name;
        mode_t mode;
        bool writable;
    };
    const Case cases[] = {
        {"GROUP.BIN", 0464, true},  // the owner's write bit is off, the group's on
        {"SHARED.BIN", 0664, true},
        {"OWNER.BIN", 0644, false},
    };
    for (const Case& c : cases) {
        WriteWholeFile(dir / c.name, "old bytes");
        ASSERT_EQ(chown((dir / c.name).c_str(), 0, kNobody), 0);
        chmod((dir / c.name).c_str(), c.mode);
    }
    WriteWholeFile(dir / "MINE.BIN", "old bytes");
    GiveToNobody(dir / "MINE.BIN");
    chmod((dir / "MINE.BIN").c_str(), 0444);
    const std::string report = InChildAsNobody([&] {
        std::string problems;
        for (const Case& c : cases) {
            const FileError error = WriteFileSafely(dir / c.name, "new");
            problems += Expect((error == FileError::None) == c.writable, c.name);
        }
        problems +=
            Expect(WriteFileSafely(dir / "MINE.BIN", "new") == FileError::PathFileAccessError,
                   "a read-only file of one's own is refused");
        return problems;
    });
    EXPECT_EQ(report, "");
    for (const Case& c : cases) {
        const struct stat info = StatOf(dir / c.name);
        EXPECT_EQ(ReadWholeFile(dir / c.name), c.writable ? "new" : "old bytes") << c.name;
        EXPECT_EQ(info.st_uid, 0u) << c.name << " stays root's";
        EXPECT_EQ(info.st_mode & 07777, c.mode) << c.name;
    }
    EXPECT_EQ(ReadWholeFile(dir / "MINE.BIN"), "old bytes");
}

// A save killed at any instant leaves the old bytes whole in the file or beside it, or
// the new bytes whole, on the rename path and in place with any lengths; one more
// save then leaves only the user's files.
TEST(SaveKilled, LeavesOldOrNewBytesWholeAndNothingAfterTheNextSave) {
    struct Case {
        const char* name;
        bool secondLink;
        std::string first;
        std::string second;
    };
    const Case cases[] = {
        {"rename", false, std::string(576, 'a'), std::string(1302, 'b')},
        {"in place, same length", true, std::string(576, 'a'), std::string(576, 'b')},
        {"in place, shorter and longer", true, std::string(1200, 'a'), std::string(256, 'b')},
    };
    for (const Case& c : cases) {
        TemporaryDirectory dir;
        WriteWholeFile(dir / "MINE.BIN", c.first);
        std::vector<std::string> userFiles = {"MINE.BIN"};
        if (c.secondLink) {
            std::filesystem::create_hard_link(dir / "MINE.BIN", dir / "LINK.BIN");
            userFiles.insert(userFiles.begin(), "LINK.BIN");
        }
        auto whole = [&](const std::string& bytes) {
            return bytes == c.first || bytes == c.second;
        };
        for (int round = 0; round < 40; ++round) {
            const pid_t child = fork();
            if (child == 0) {
                for (int i = 0;; ++i) {
                    static_cast<void>(
                        WriteFileSafely(dir / "MINE.BIN", i % 2 == 0 ? c.second : c.first));
                }
            }
            usleep(static_cast<useconds_t>(200 + 137 * round));
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            const std::string now = ReadWholeFile(dir / "MINE.BIN");
            const std::filesystem::path copy = BackupName(dir / "MINE.BIN", 1);
            const std::string beside = ReadWholeFile(copy);
            struct stat copyInfo {};
            if (stat(copy.c_str(), &copyInfo) == 0) {
                // Only the owner may read the old bytes while they wait beside the file.
                ASSERT_EQ(copyInfo.st_mode & 0777, 0600u) << c.name << ", round " << round;
            }
            ASSERT_TRUE(whole(now) || whole(beside))
                << c.name << ", round " << round << ": " << now.size() << " bytes in the file, "
                << beside.size() << " beside it";
            ASSERT_EQ(WriteFileSafely(dir / "MINE.BIN", c.first), FileError::None) << c.name;
            ASSERT_EQ(Names(dir.path()), userFiles) << c.name << ", round " << round;
        }
    }
}

// Two saves of one hard-linked file at once take turns: the file ends whole.
TEST(SaveKilled, TwoSavesOfOneLinkedFileDoNotMix) {
    TemporaryDirectory dir;
    const std::string longer(1200, 'a');
    const std::string shorter(256, 'b');
    WriteWholeFile(dir / "T.HEX", longer);
    std::filesystem::create_hard_link(dir / "T.HEX", dir / "L.HEX");
    for (int round = 0; round < 10; ++round) {
        pid_t children[2] = {};
        for (int which = 0; which < 2; ++which) {
            children[which] = fork();
            if (children[which] == 0) {
                for (int i = 0; i < 20; ++i) {
                    static_cast<void>(WriteFileSafely(dir / (which == 0 ? "T.HEX" : "L.HEX"),
                                                      which == 0 ? longer : shorter));
                }
                _exit(0);
            }
        }
        for (const pid_t child : children) {
            waitpid(child, nullptr, 0);
        }
        const std::string now = ReadWholeFile(dir / "T.HEX");
        ASSERT_TRUE(now == longer || now == shorter) << "round " << round << ": " << now.size();
    }
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"L.HEX", "T.HEX"}));
}

// What a killed save can leave, and what the next save does with it: its own stale
// temporary files and copies of old bytes go; a live save's temporary file, names the
// user gave that look like ours, and a temporary name held by another user's file, a
// link or a second hard link all stay.
TEST(SaveKilled, TheNextSaveClearsWhatAKilledOneLeftAndNothingElse) {
    TemporaryDirectory dir;
    WriteWholeFile(dir / "T.HEX", std::string(1200, 'a'));
    std::filesystem::create_hard_link(dir / "T.HEX", dir / "L.HEX");
    WriteWholeFile(dir / ".glyphmonger=05", "dead save");
    WriteWholeFile(dir / ".glyphmonger=06", "live save");
    const std::vector<std::string> usersOwn = {
        ".glyphmonger-Stale1", ".glyphmonger-config", ".glyphmonger-abc123", ".glyphmonger=5",
        ".glyphmonger=07x", ".glyphmonger=32"};
    for (const std::string& name : usersOwn) {
        WriteWholeFile(dir / name, "the user's own");
    }
    WriteWholeFile(dir / "precious", "linked twice");
    std::filesystem::create_hard_link(dir / "precious", dir / ".glyphmonger=08");
    std::filesystem::create_symlink("precious", dir / ".glyphmonger=09");
    WriteWholeFile(dir / ".glyphmonger=10", "another user's");
    if (geteuid() == 0) {
        ASSERT_EQ(chown((dir / ".glyphmonger=10").c_str(), kNobody, kNobody), 0);
    }
    WriteWholeFile(dir / "T.HEX.glyphmonger-old", "old bytes of a killed save");
    WriteWholeFile(dir / "L.HEX.glyphmonger-old", "the other name's, kept");
    WriteWholeFile(dir / "T.HEX.glyphmonger-old-10", "not a name the save makes");
    const int live = open((dir / ".glyphmonger=06").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(live, LOCK_EX), 0);
    ASSERT_EQ(WriteFileSafely(dir / "T.HEX", "new"), FileError::None);
    close(live);
    EXPECT_EQ(ReadWholeFile(dir / "L.HEX"), "new");
    std::vector<std::string> expected = usersOwn;
    expected.insert(expected.end(), {".glyphmonger=06", ".glyphmonger=08", ".glyphmonger=09",
                                     "L.HEX", "L.HEX.glyphmonger-old", "T.HEX",
                                     "T.HEX.glyphmonger-old-10", "precious"});
    if (geteuid() == 0) {
        expected.push_back(".glyphmonger=10");
    }
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> names = Names(dir.path());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, expected);
    for (const std::string& name : usersOwn) {
        EXPECT_EQ(ReadWholeFile(dir / name), "the user's own") << name;
    }
}

// The copies a killed in-place save left go with the next good save of the name, also
// when that save goes by rename (the second link is gone by then).
TEST(SaveKilled, TheNextSaveByRenameRemovesTheCopiesToo) {
    TemporaryDirectory dir;
    WriteWholeFile(dir / "T.HEX", "old");
    WriteWholeFile(dir / "T.HEX.glyphmonger-old", "old bytes of a killed save");
    WriteWholeFile(dir / "T.HEX.glyphmonger-old-2", "and of another");
    const ino_t before = StatOf(dir / "T.HEX").st_ino;
    ASSERT_EQ(WriteFileSafely(dir / "T.HEX", "new"), FileError::None);
    EXPECT_NE(StatOf(dir / "T.HEX").st_ino, before) << "the save went by rename";
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"T.HEX"}));
}

// In a sticky folder anyone may write, a link another user planted is followed exactly
// when the kernel follows it for this user (fs.protected_symlinks decides): the save
// is refused where a shell's "echo > link" is, and the link's target then keeps its
// bytes.
TEST(SaveAsUser, APlantedLinkInAStickyFolderIsFollowedOnlyAsTheKernelWould) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to plant a link as another user";
    }
    TemporaryDirectory dir;
    chmod(dir.path().c_str(), 0755);
    std::filesystem::create_directory(dir / "sticky");
    chmod((dir / "sticky").c_str(), 01777);
    WriteWholeFile(dir / "VICTIM", "root's own");
    const std::string planted = InChildAsNobody([&] {
        return symlink((dir / "VICTIM").c_str(), (dir / "sticky" / "x.HEX").c_str()) == 0
                   ? ""
                   : "the link could not be planted";
    });
    ASSERT_EQ(planted, "");
    const int probe = open((dir / "sticky" / "x.HEX").c_str(), O_WRONLY | O_CLOEXEC);
    const bool kernelFollows = probe >= 0;
    if (probe >= 0) {
        close(probe);
    }
    const FileError error = WriteFileSafely(dir / "sticky" / "x.HEX", "new");
    struct stat link {};
    ASSERT_EQ(lstat((dir / "sticky" / "x.HEX").c_str(), &link), 0);
    EXPECT_TRUE(S_ISLNK(link.st_mode)) << "the planted link is never replaced by a file";
    if (kernelFollows) {
        EXPECT_EQ(error, FileError::None);
        EXPECT_EQ(ReadWholeFile(dir / "VICTIM"), "new");
    } else {
        EXPECT_EQ(error, FileError::PathFileAccessError);
        EXPECT_EQ(ReadWholeFile(dir / "VICTIM"), "root's own");
    }
    EXPECT_EQ(Names(dir / "sticky"), (std::vector<std::string>{"x.HEX"}));
}

TEST(SaveRoutes, BackupNamesFitAndCount) {
    struct Case {
        std::string path;
        int attempt;
        std::string expected;  // a long name's copy: what it starts with, before its mark
        std::string suffix;    // a long name's copy: what follows the "~XXXXXXXX" mark
    };
    const std::string longName(250, 'n');
    const std::string accented = std::string(227, 'n') + "\xc3\xa9" + std::string(30, 'x');
    const Case cases[] = {
        {"dir/T.HEX", 1, "dir/T.HEX.glyphmonger-old", ""},
        {"T.HEX", 2, "T.HEX.glyphmonger-old-2", ""},
        {"T.HEX", 9, "T.HEX.glyphmonger-old-9", ""},
        {"T.HEX", 10, "", ""},
        {longName, 1, std::string(230, 'n'), ".glyphmonger-old"},
        // The cut never splits a character: é would straddle it.
        {accented, 3, std::string(227, 'n'), ".glyphmonger-old-3"},
    };
    for (const Case& c : cases) {
        const std::string got = BackupName(c.path, c.attempt).string();
        const std::string row = c.path.substr(0, 20) + ", attempt " + std::to_string(c.attempt);
        EXPECT_LE(std::filesystem::path(got).filename().string().size(), 255u) << row;
        if (c.suffix.empty()) {
            EXPECT_EQ(got, c.expected) << row;
            continue;
        }
        ASSERT_EQ(got.size(), c.expected.size() + 9 + c.suffix.size()) << row << ": " << got;
        EXPECT_TRUE(got.starts_with(c.expected + "~")) << row << ": " << got;
        EXPECT_TRUE(got.ends_with(c.suffix)) << row << ": " << got;
    }
    // Long names that differ only past the cut keep copies of their own, so a save of
    // one never removes the copy of the other's old bytes.
    EXPECT_NE(BackupName(longName + "A", 1), BackupName(longName + "B", 1));
}

}  // namespace
}  // namespace glyph
