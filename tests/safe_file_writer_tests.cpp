// The save paths over real files: which path each file takes, what it keeps, what a
// failure leaves, also as an unprivileged user.
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <functional>

#include "files/safe_file_writer.h"
#include "test_support.h"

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

// A directory that takes no new file: the save writes the file in place, and a
// failure there leaves the old bytes.
TEST(SaveAsUser, InAClosedDirectoryTheOldBytesSurviveAFullDisk) {
    TemporaryDirectory dir;
    GiveToNobody(dir.path());
    WriteWholeFile(dir / "OLD.BIN", std::string(1000, 'o'));
    WriteWholeFile(dir / "OK.BIN", std::string(1000, 'o'));
    GiveToNobody(dir / "OLD.BIN");
    GiveToNobody(dir / "OK.BIN");
    chmod(dir.path().c_str(), 0555);
    const std::string report = InChildAsNobody([&] {
        std::string problems;
        const std::string fresh(576, 'n');
        problems += Expect(WriteFileSafely(dir / "OK.BIN", fresh) == FileError::None, "OK.BIN");
        problems += Expect(ReadWholeFile(dir / "OK.BIN") == fresh, "OK.BIN's bytes");
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = {100, 100};
        setrlimit(RLIMIT_FSIZE, &small);
        problems += Expect(WriteFileSafely(dir / "OLD.BIN", fresh) == FileError::DiskFull,
                           "Disk full reported");
        problems +=
            Expect(ReadWholeFile(dir / "OLD.BIN") == std::string(1000, 'o'), "OLD.BIN as it was");
        const std::string longer(3000, 'n');
        problems += Expect(WriteFileSafely(dir / "OLD.BIN", longer) == FileError::DiskFull,
                           "Disk full for a longer file");
        problems += Expect(ReadWholeFile(dir / "OLD.BIN") == std::string(1000, 'o'),
                           "OLD.BIN as it was after a longer one");
        return problems;
    });
    chmod(dir.path().c_str(), 0755);
    EXPECT_EQ(report, "");
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"OK.BIN", "OLD.BIN"}));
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

// A save killed at any instant leaves the old bytes or the new ones, never a mix or a
// stub: on the rename path with any lengths, in place with the same length.
TEST(SaveKilled, LeavesOldOrNewBytes) {
    struct Case {
        const char* name;
        bool secondLink;
        std::string first;
        std::string second;
    };
    const Case cases[] = {
        {"rename", false, std::string(576, 'a'), std::string(1302, 'b')},
        {"in place", true, std::string(576, 'a'), std::string(576, 'b')},
    };
    for (const Case& c : cases) {
        TemporaryDirectory dir;
        WriteWholeFile(dir / "MINE.BIN", c.first);
        if (c.secondLink) {
            std::filesystem::create_hard_link(dir / "MINE.BIN", dir / "LINK.BIN");
        }
        for (int round = 0; round < 40; ++round) {
            const pid_t child = fork();
            if (child == 0) {
                for (int i = 0;; ++i) {
                    WriteFileSafely(dir / "MINE.BIN", i % 2 == 0 ? c.second : c.first);
                }
            }
            usleep(static_cast<useconds_t>(200 + 137 * round));
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            const std::string now = ReadWholeFile(dir / "MINE.BIN");
            ASSERT_TRUE(now == c.first || now == c.second)
                << c.name << ", round " << round << ": " << now.size() << " bytes";
        }
    }
}

}  // namespace
}  // namespace glyph
