// One read of the file, then one commit: a file that changes while it is read can
// never leave the rows half loaded.
#include "formats/editor/validated_load.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "formats/editor/pointer_formats.h"
#include "formats/editor/row_encoding.h"
#include "storage/file_errors.h"

namespace glyph {

namespace {

class FileByteSource final : public ByteSource {
  public:
    explicit FileByteSource(int fd) : fd_(fd) {}
    size_t Read(uint8_t* into, size_t capacity) override {
        while (true) {
            const ssize_t got = read(fd_, into, capacity);
            if (got >= 0) {
                return static_cast<size_t>(got);
            }
            if (errno != EINTR) {
                errno_ = errno;
                return 0;
            }
        }
    }
    [[nodiscard]] int ReadErrno() const override { return errno_; }

  private:
    int fd_;
    int errno_ = 0;
};

}  // namespace

LoadResult LoadBinaryPointer(ByteSource& source, PointerImage& image) {
    ItemReader reader(source);
    PointerWords accepted{};
    int taken = 0;
    bool reject = false;
    bool pastRows = false;
    HotSpot hotSpot;
    ItemSummary item;
    while (!reader.AtEndOfData() && !reject) {
        const ItemRead read = reader.ReadItem(item);
        if (read == ItemRead::PastEndOfData) {
            return {LoadOutcome::Failed, FileError::InputPastEndOfFile, 0};
        }
        if (read == ItemRead::ReadError) {
            return {LoadOutcome::Failed, FileErrorFromErrno(source.ReadErrno(), FileAction::Write),
                    0};
        }
        if (taken == kMaskRowCount) {
            // Only the item right behind the rows can be the hot-spot line; any other
            // text there is ignored as it always was.
            if (!pastRows && item.length <= ItemSummary::kPrefixLength) {
                hotSpot = ParseHotSpotLine(item.prefix).value_or(HotSpot{});
            }
            pastRows = true;
            continue;
        }
        // The item's first 16 characters are the row; whatever follows them is ignored.
        const std::optional<uint16_t> row =
            item.length < 16 ? std::nullopt : MaskRowBits(item.prefix);
        if (!row) {
            reject = true;
        } else {
            accepted[static_cast<size_t>(taken)] = *row;
        }
        ++taken;
    }
    if (source.ReadErrno() != 0) {
        return {LoadOutcome::Failed, FileErrorFromErrno(source.ReadErrno(), FileAction::Write), 0};
    }
    if (reject) {
        return {LoadOutcome::Rejected, FileError::None, 0};
    }
    for (int k = 1; k <= taken; ++k) {
        image.SetMaskRow(k, accepted[static_cast<size_t>(k - 1)]);
    }
    image.hotSpot = hotSpot;
    return {LoadOutcome::Loaded, FileError::None, taken};
}

LoadResult LoadBinaryPointerFile(const std::filesystem::path& path, PointerImage& image,
                                 uint64_t limit) {
    // O_NONBLOCK keeps the open itself from waiting on a FIFO; the check below then
    // refuses it.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return {LoadOutcome::Failed, FileErrorFromErrno(errno, FileAction::OpenForReading), 0};
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return {LoadOutcome::Failed, FileError::PathFileAccessError, 0};
    }
    if (static_cast<uint64_t>(info.st_size) > limit) {
        close(fd);
        return {LoadOutcome::Failed, FileError::FileTooLarge, 0};
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    FileByteSource file(fd);
    SizeLimitedSource source(file, limit);
    LoadResult result = LoadBinaryPointer(source, image);
    close(fd);
    if (source.TooLarge()) {
        return {LoadOutcome::Failed, FileError::FileTooLarge, 0};
    }
    return result;
}

}  // namespace glyph
