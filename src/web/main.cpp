// Glyphmonger in a browser page: the font the page brought, the folder it mounted.
#include <emscripten/emscripten.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editor/editor_session.h"
#include "editor/program.h"
#include "editor/saved_state.h"
#include "platform/font.h"
#include "platform/machine.h"
#include "platform/screen.h"
#include "platform/web/web_host.h"
#include "platform/window_backend.h"
#include "storage/unsaved_image.h"
#include "web/shown_words.h"

namespace {

// The page writes both before the program starts: the font file it fetched beside
// itself, and the folder kept in the browser's storage.
constexpr const char* kFontPath = "/font/default8x16.psf";
constexpr const char* kFolder = "/pointers";

// What the page may read of the running program.
struct PageView {
    glyph::EditorSession& session;
    const glyph::Screen& screen;
    const glyph::Font& font;
};

// Copies text, cut to capacity - 1 bytes, with its terminating zero.
void CopyOut(const std::string& text, char* out, size_t capacity) {
    const size_t length = std::min(text.size(), capacity - 1);
    std::copy_n(text.data(), length, out);
    out[length] = '\0';
}

}  // namespace

// Called by the page while the program sleeps, when the page is hidden: a hidden page
// may be closed or discarded without notice, so the image with changes not saved is
// kept as UNSAVED.BIN, as Q keeps it. Returns 0 when it was kept.
extern "C" EMSCRIPTEN_KEEPALIVE int glyph_web_keep_unsaved(void* view) {
    auto& editor = static_cast<PageView*>(view)->session;
    if (!editor.unsavedPath || !editor.HasUnsavedChanges()) {
        return 1;
    }
    const std::string error = glyph::KeepUnsavedImage(*editor.unsavedPath, glyph::KeptImageBytes(editor));
    return error.empty() ? 0 : 1;
}

// Called by the page after the screen changed: rows 1 to 29 as the screen shows them
// (ShownScreenText), into text of capacity bytes, for the page's live region, so that
// a screen reader hears what the user sees.
extern "C" EMSCRIPTEN_KEEPALIVE void glyph_web_screen_text(const void* view, char* text,
                                                           size_t capacity) {
    const auto& page = *static_cast<const PageView*>(view);
    CopyOut(glyph::ShownScreenText(page.screen, page.font), text, capacity);
}

// Where keyboard painting (K) stands, or an empty text outside it: its moves and
// Space change no words on the screen, so the live region says this instead.
extern "C" EMSCRIPTEN_KEEPALIVE void glyph_web_keyboard_cell(const void* view, char* text,
                                                             size_t capacity) {
    CopyOut(glyph::KeyboardCellText(static_cast<const PageView*>(view)->session), text, capacity);
}

int main() {
    // Emscripten's process starts with a umask of 0777, which would make every saved
    // file unreadable and read-only; a shell's usual mask gives the desktop's modes.
    umask(022);
    const std::unique_ptr<glyph::Backend> backend = glyph::CreateWindowBackend();
    // stdio rather than a stream: iostreams would double the size of the page's code.
    std::vector<uint8_t> bytes;
    if (std::FILE* file = std::fopen(kFontPath, "rb")) {
        uint8_t block[4096];
        size_t got = 0;
        while ((got = std::fread(block, 1, sizeof block, file)) > 0) {
            bytes.insert(bytes.end(), block, block + got);
        }
        std::fclose(file);
    }
    std::string error = "the page brought no font";
    const std::optional<glyph::Font> font =
        bytes.empty() ? std::nullopt : glyph::ParsePsfFont(bytes, error);
    if (!font) {
        backend->WriteError("glyphmonger: " + error + "\n");
        glyph_web_ended(1);
        return 1;
    }
    if (chdir(kFolder) != 0) {
        backend->WriteError("glyphmonger: the page made no folder for the files\n");
        glyph_web_ended(1);
        return 1;
    }
    int status = 0;
    {
        glyph::Machine machine(*backend, *font);
        glyph::EditorSession session(machine.display, machine.mouse, &machine.backend);
        // An image left unsaved at Q is kept in the folder itself, where the page
        // stores it, lists it for download and L loads it again. The name is relative
        // to the folder: emscripten's mkdir("/") fails with EINVAL rather than EEXIST,
        // so a path from the root would stop the keeping at its first directory.
        session.unsavedPath = std::filesystem::path("UNSAVED.BIN");
        PageView view{session, machine.screen, *font};
        glyph_web_set_session(&view);
        status = glyph::RunGlyphmonger(session);
    }
    glyph_web_ended(status);
    return status;
}
