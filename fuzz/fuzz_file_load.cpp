// Any bytes through the file-backed load, shaped so that items cross the 64 KiB read
// buffer's edge: no crash, the image always 32 rows of 16 '0'/'1' characters, a file
// that is not loaded changes no row, and the file load agrees with a load of the same
// bytes handed over in small chunks.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "formats/editor/item_reader.h"
#include "formats/editor/validated_load.h"
#include "model/pointer_image.h"

namespace {

constexpr size_t kBufferEdge = 65536;

// The first byte picks how the rest becomes the file: as it is; behind blanks that end
// up to 255 bytes short of the edge; or repeated until it runs past the edge.
std::string FileBytes(const uint8_t* data, size_t size) {
    if (size < 2) {
        return std::string(reinterpret_cast<const char*>(data), size);
    }
    const std::string rest(reinterpret_cast<const char*>(data + 2), size - 2);
    switch (data[0] % 3) {
        case 1:
            return std::string(kBufferEdge - data[1], ' ') + rest;
        case 2: {
            if (rest.empty()) {
                return rest;
            }
            std::string file;
            while (file.size() <= kBufferEdge + data[1]) {
                file += rest;
            }
            return file;
        }
        default:
            return std::string(reinterpret_cast<const char*>(data), size);
    }
}

// Hands the bytes on a few at a time, so that the reader's buffer ends at other
// places than it does for the file: a fault at the buffer's edge shows as a difference.
class ChunkedSource final : public glyph::ByteSource {
  public:
    ChunkedSource(const std::string& bytes, size_t chunk) : bytes_(bytes), chunk_(chunk) {}
    size_t Read(uint8_t* into, size_t capacity) override {
        const size_t count = std::min({capacity, chunk_, bytes_.size() - at_});
        std::memcpy(into, bytes_.data() + at_, count);
        at_ += count;
        return count;
    }

  private:
    const std::string& bytes_;
    size_t chunk_;
    size_t at_ = 0;
};

// The default arrow with its hot spot moved, so that a refused load that touched the
// hot spot would show.
glyph::PointerImage StartingImage() {
    glyph::PointerImage image = glyph::PointerImage::DefaultArrow();
    image.hotSpot = {15, 0};
    return image;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One memory-backed file for the whole run, reopened by name as the dialog would.
    static const int fd = memfd_create("fuzz-file-load", MFD_CLOEXEC);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    if (fd < 0) {
        std::abort();
    }
    const std::string bytes = FileBytes(data, size);
    if (ftruncate(fd, 0) != 0 ||
        pwrite(fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
        std::abort();
    }

    const glyph::PointerImage before = StartingImage();
    glyph::PointerImage fromFile = before;
    const glyph::LoadResult file = glyph::LoadBinaryPointerFile(path, fromFile);
    if (file.outcome != glyph::LoadOutcome::Loaded && !(fromFile == before)) {
        std::abort();
    }
    if (file.outcome == glyph::LoadOutcome::Loaded) {
        // Only the rows the file held change; the hot spot is the file's.
        for (int row = file.rowsLoaded + 1; row <= glyph::kMaskRowCount; ++row) {
            if (fromFile.MaskRow(row) != before.MaskRow(row)) {
                std::abort();
            }
        }
        if (fromFile.hotSpot.x < 0 || fromFile.hotSpot.x > glyph::kHotSpotLimit ||
            fromFile.hotSpot.y < 0 || fromFile.hotSpot.y > glyph::kHotSpotLimit) {
            std::abort();
        }
    }

    glyph::PointerImage fromMemory = before;
    ChunkedSource memory(bytes, size > 1 ? size_t{1} + data[1] % 97 : 1);
    const glyph::LoadResult inMemory = glyph::LoadBinaryPointer(memory, fromMemory);
    if (file.outcome != inMemory.outcome || file.error != inMemory.error ||
        file.rowsLoaded != inMemory.rowsLoaded || !(fromFile == fromMemory)) {
        std::abort();
    }
    return 0;
}
