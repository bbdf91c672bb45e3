// Where the unsaved image may be kept: only in a state folder of the user's own, and
// never through a link somebody planted there, with the planting done for real by
// another user.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

#include "formats/editor/pointer_formats.h"
#include "model/pointer_shape.h"
#include "storage/unsaved_image.h"
#include "test_files.h"

namespace glyph {
namespace {

using testing::ReadWholeFile;
using testing::TemporaryDirectory;
using testing::WriteWholeFile;

// Runs a shell command as user 65534, as an attacker sharing the machine would.
void AsOtherUser(const std::string& command) {
    // The command is put between single quotes, so it must hold none itself. The -e makes sh stop
    // at the first step that fails, and dropping the supplementary groups keeps root's groups from
    // lending the other user any access.
    const std::string line =
        "setpriv --reuid=65534 --regid=65534 --clear-groups sh -ec '" + command + "'";
    // ASSERT_EQ returns from this helper alone: after a failed planting the calling test runs on,
    // already marked as failed.
    ASSERT_EQ(std::system(line.c_str()), 0) << line;
}

// Built anew on each call: once for the bytes handed over and again for the bytes expected, so the
// two must come out equal.
PointerImage Image() {
    PointerShape shape;
    shape.LoadDefaultShape();
    return shape.image;
}

// One row of the table below. The plant runs once shared and victim exist and before the image is
// kept.
struct Attack {
    const char* name;
    // Sets the scene in shared, a folder everyone may write into (mode 1777), around
    // shared/glyphmonger; victim is a private file of the user's that must not change.
    std::function<void(const std::filesystem::path& shared, const std::filesystem::path& victim)>
        plant;
    // A part of the one-line refusal, or "" when the image is kept (in a fresh file).
    const char* refusal;
};

// The attacks of a shared XDG_STATE_HOME, planted by user 65534 against root.
TEST(KeptImageFolder, AnotherUsersPlantsAreRefusedOrReplacedNeverFollowed) {
    // Root is needed twice over: setpriv may change the user id only for root, and the checks
    // below expect the folder made to belong to user 0.
    if (geteuid() != 0) {
        GTEST_SKIP() << "another user's files can be planted only by root's test";
    }
    const Attack attacks[] = {
        {"a folder made by the other user, holding a link to the victim",
         [](const auto& shared, const auto& victim) {
             // The other user can't enter the victim's folder, but a symbolic link may name any
             // path. A writer that opened unsaved.BIN here as root would go through the link and
             // overwrite the victim. mkdir -m sets the mode whatever the umask is.
             AsOtherUser("mkdir -m 0777 " + (shared / "glyphmonger").string() + " && ln -s " +
                         victim.string() + " " + (shared / "glyphmonger/unsaved.BIN").string());
         },
         "belongs to user 65534, not to you"},
        {"a private folder of the other user's",
         [](const auto& shared, const auto&) {
             // With mode 0700 nothing is wrong with the permission bits, so the refusal has to
             // come from the owner.
             AsOtherUser("mkdir -m 0700 " + (shared / "glyphmonger").string());
         },
         "belongs to user 65534, not to you"},
        {"the other user's folder holding a dangling link",
         [](const auto& shared, const auto&) {
             // CHOSEN does not exist. Opening the link with leave to create would make a file at a
             // path the other user picked, which the check on CHOSEN below would show.
             AsOtherUser("mkdir -m 0777 " + (shared / "glyphmonger").string() + " && ln -s " +
                         (shared / "CHOSEN").string() + " " +
                         (shared / "glyphmonger/unsaved.BIN").string());
         },
         "belongs to user 65534, not to you"},
        {"a link in the folder's place, to a folder of the user's own",
         [](const auto& shared, const auto& victim) {
             // The link leads to a folder that is root's own and has mode 0700, so a check of
             // owner and mode made through the link would pass. The refusal depends on looking at
             // the link itself.
             AsOtherUser("ln -s " + victim.parent_path().string() + " " +
                         (shared / "glyphmonger").string());
         },
         "is a symbolic link, not a directory"},
        {"a plain file in the folder's place",
         [](const auto& shared, const auto&) {
             // The redirection stands inside the quoted command, so the file is created by the
             // other user. The refusal wanted names the kind of the entry, though its owner is
             // wrong as well.
             AsOtherUser("echo x > " + (shared / "glyphmonger").string());
         },
         "is not a directory"},
        {"nothing planted: the folder is made private", [](const auto&, const auto&) {}, ""},
        {"the user's own folder, holding a link the user left there",
         [](const auto& shared, const auto& victim) {
             // Root owns this folder and it is private, so the folder passes and the entry inside
             // it is what counts. The link has to be replaced by a regular file, with the victim
             // left as it was.
             std::filesystem::create_directory(shared / "glyphmonger");
             chmod((shared / "glyphmonger").c_str(), 0700);
             std::filesystem::create_symlink(victim, shared / "glyphmonger/unsaved.BIN");
         },
         ""},
        {"the user's own folder, holding a hard link to the victim",
         [](const auto& shared, const auto& victim) {
             std::filesystem::create_directory(shared / "glyphmonger");
             chmod((shared / "glyphmonger").c_str(), 0700);
             // Both names now lead to one inode, and lstat sees a regular file under either.
             // Writing in place would change the victim, so only a new file under the kept name
             // passes the checks of contents and link count.
             std::filesystem::create_hard_link(victim, shared / "glyphmonger/unsaved.BIN");
         },
         ""},
        {"the user's own folder, open to everyone",
         [](const auto& shared, const auto&) {
             std::filesystem::create_directory(shared / "glyphmonger");
             // The owner is right here, which leaves the mode as the one ground for refusal. chmod
             // is used because create_directory's permissions are cut down by the umask.
             chmod((shared / "glyphmonger").c_str(), 0777);
         },
         "may be written by others (mode 0777)"},
    };
    // Each scene gets its own temporary directory, so nothing planted for one can affect the next.
    for (const Attack& attack : attacks) {
        TemporaryDirectory dir;
        // The other user must reach the shared folder, and nothing else of the user's.
        chmod(dir.path().c_str(), 0755);
        const std::filesystem::path shared = dir / "shared";
        const std::filesystem::path mine = dir / "mine";
        std::filesystem::create_directory(shared);
        // Mode 01777 is that of /tmp: everyone may add entries, but the sticky bit stops users
        // from removing or renaming those of others. It takes a chmod, as the umask would strip
        // write bits from a new directory.
        chmod(shared.c_str(), 01777);
        std::filesystem::create_directory(mine);
        chmod(mine.c_str(), 0700);
        const std::filesystem::path victim = mine / "VICTIM";
        WriteWholeFile(victim, "the user's own secret");
        chmod(victim.c_str(), 0600);
        // Planting comes after the victim is written because a hard link can be made only to a
        // file that exists.
        attack.plant(shared, victim);

        const std::filesystem::path kept = shared / "glyphmonger" / "unsaved.BIN";
        const std::string error = KeepUnsavedImage(kept, BinaryFormat(Image()));
        // These three checks stand before the branch, so they hold for a refusal and for a kept
        // image alike: the victim is unchanged, nothing was written through the folder link, and
        // the dangling link created nothing.
        EXPECT_EQ(ReadWholeFile(victim), "the user's own secret") << attack.name;
        EXPECT_FALSE(std::filesystem::exists(mine / "unsaved.BIN")) << attack.name;
        EXPECT_FALSE(std::filesystem::exists(shared / "CHOSEN")) << attack.name;
        // The empty text needs its own path: find("") matches at position 0 of every string, so
        // the check below would pass whatever the error said.
        if (*attack.refusal != '\0') {
            EXPECT_NE(error.find(attack.refusal), std::string::npos)
                << attack.name << ": " << error;
            EXPECT_EQ(error.find('\n'), std::string::npos) << attack.name << ": one line";
            continue;
        }
        EXPECT_EQ(error, "") << attack.name;
        struct stat folder {};
        // lstat describes the entry itself. With stat, a symbolic link to a private folder would
        // pass all three checks that follow.
        ASSERT_EQ(lstat(kept.parent_path().c_str(), &folder), 0) << attack.name;
        EXPECT_TRUE(S_ISDIR(folder.st_mode)) << attack.name;
        EXPECT_EQ(folder.st_uid, 0u) << attack.name;
        // 077 picks out the group's and the others' bits: 0700 & 077 is 0, while 0750 & 077 would
        // leave 050.
        EXPECT_EQ(folder.st_mode & 077, 0u) << attack.name << ": the folder is private";
        struct stat file {};
        ASSERT_EQ(lstat(kept.c_str(), &file), 0) << attack.name;
        EXPECT_TRUE(S_ISREG(file.st_mode)) << attack.name << ": a fresh file, not the link";
        // A count of 2 would mean that the name still shares its inode with the victim, as planted
        // in the hard link case.
        EXPECT_EQ(file.st_nlink, 1u) << attack.name;
        EXPECT_EQ(file.st_mode & 0777, 0600u) << attack.name;
        EXPECT_EQ(ReadWholeFile(kept), BinaryFormat(Image())) << attack.name;
    }
}

// What any user meets in a state folder of their own making.
TEST(KeptImageFolder, TheUsersOwnFolder) {
    // Rows that leave out the last two fields expect folders the test made itself and a single
    // entry, the kept image.
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& folder)> prepare;
        const char* refusal;    // "" when the image is kept
        bool madeHere = false;  // the folders were made by the keeping
        size_t entries = 1;     // what the folder holds afterwards
    };
    const Case cases[] = {
        {"missing folders above it are made", [](const auto&) {}, "", true},
        {"an older kept image is replaced, nothing left beside it",
         [](const auto& folder) {
             std::filesystem::create_directories(folder);
             chmod(folder.c_str(), 0700);
             // The kept image takes over this name, so the expected count stays 1; a temporary
             // left beside it would make it 2.
             WriteWholeFile(folder / "unsaved.BIN", "older");
         },
         ""},
        {"a temporary left by a writer killed while keeping is removed",
         [](const auto& folder) {
             std::filesystem::create_directories(folder);
             chmod(folder.c_str(), 0700);
             // No unsaved.BIN exists yet. The count of 1 afterwards therefore requires both that
             // the image arrives and that this leftover goes.
             WriteWholeFile(folder / ".glyphmonger=17", "half an ima");
         },
         ""},
        {"names of the user's beside it stay, whatever they look like",
         [](const auto& folder) {
             std::filesystem::create_directories(folder);
             chmod(folder.c_str(), 0700);
             // The first named no process, the second this one.
             WriteWholeFile(folder / "unsaved.BIN.2000000000-1f-0", "a copy of mine");
             // These names begin like the kept file's but are the user's. The three of them and
             // the image make the 4 entries expected.
             WriteWholeFile(folder / "unsaved.BIN.2024-01-05", "a dated copy");
             WriteWholeFile(folder / ("unsaved.BIN." + std::to_string(getpid()) + "-1f-0"), "");
         },
         "", false, 4},
        {"a folder the group may write",
         [](const auto& folder) {
             std::filesystem::create_directories(folder);
             // Only the group's write bit is at fault here; others have no access at all, and that
             // still has to be refused.
             chmod(folder.c_str(), 0770);
         },
         "may be written by others (mode 0770)"},
        {"a directory at the file's name",
         [](const auto& folder) {
             // This makes the folder too, as the parent of unsaved.BIN. The folder passes, so the
             // refusal comes from the file's own name, which a directory occupies.
             std::filesystem::create_directories(folder / "unsaved.BIN");
             chmod(folder.c_str(), 0700);
         },
         "unsaved.BIN: Is a directory"},
    };
    for (const Case& c : cases) {
        TemporaryDirectory dir;
        // Two levels stand above the folder, so the case that prepares nothing needs three
        // directories made.
        const std::filesystem::path folder = dir / "a" / "b" / "glyphmonger";
        c.prepare(folder);
        const std::string error = KeepUnsavedImage(folder / "unsaved.BIN", BinaryFormat(Image()));
        if (*c.refusal != '\0') {
            EXPECT_NE(error.find(c.refusal), std::string::npos) << c.name << ": " << error;
            continue;
        }
        EXPECT_EQ(error, "") << c.name;
        EXPECT_EQ(ReadWholeFile(folder / "unsaved.BIN"), BinaryFormat(Image())) << c.name;
        size_t entries = 0;
        // The iterator skips . and .. but does give other names that begin with a dot, so a
        // leftover temporary would be counted.
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
            ++entries;
        }
        EXPECT_EQ(entries, c.entries) << c.name;
        if (!c.madeHere) {
            continue;
        }
        // The mode is checked on each level, not just the last. Cases that made their own folders
        // are skipped above, since their parents have whatever mode the umask gave.
        for (const std::filesystem::path& made : {dir / "a", dir / "a" / "b", folder}) {
            struct stat status {};
            ASSERT_EQ(stat(made.c_str(), &status), 0) << c.name;
            EXPECT_EQ(status.st_mode & 077, 0u) << c.name << ": " << made << " is private";
        }
    }
}

}  // namespace
}  // namespace glyph
