// Every key command of the editor in one table: its keys, what it does, and how the
// on-screen help, the F1 panel and the README describe it.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/editor_session.h"
#include "editor/pass_input.h"
#include "platform/key_codes.h"

namespace glyph {

// When in the pass a command's key is acted on: Esc quits before the pointer is even
// read; every other command runs after the readout, in place of the buttons.
enum class CommandTiming { BeforePointer, AfterReadout };
// When the image's change becomes an undo step: the added commands record it at once,
// the editor's own leave it to the start of the next pass, as the loop always did.
enum class UndoTiming { NextPass, AfterCommand };

using CommandHandler = void (*)(EditorSession&, const PassInput&);
// A change of the whole image, made by the model; the table's runner redraws the grid.
using ImageChange = void (*)(PointerImage&);

struct Command {
    // The key values that run it, as delivered and upper-cased (an extended key is NUL
    // and its scan code).
    std::vector<std::string_view> keys;
    // What it does: a handler, or for a command that only changes the image, the
    // model's function for that change.
    CommandHandler run = nullptr;
    ImageChange change = nullptr;
    // The line of the editor's own help list, or empty for a command it does not list.
    std::string_view helpLine;
    // The F1 panel's entry for an added command: the key's name and the description,
    // one panel line per text; no text for a command the panel does not list.
    std::string_view panelKey;
    std::vector<std::string_view> panelText;
    // The first cell of the README key table's row that describes it.
    std::string_view readmeKey;
    CommandTiming timing = CommandTiming::AfterReadout;
    UndoTiming undo = UndoTiming::NextPass;
    // A command that ends the session takes only a fresh press, so that the repeats of
    // a held key never end it.
    bool freshPressOnly = false;
};

// An extended key's value (NUL and its scan code) held where a table's string_view
// can point at it.
struct ExtendedKeyText {
    explicit constexpr ExtendedKeyText(keys::ScanCode code)
        : bytes{'\0', static_cast<char>(code)} {}
    [[nodiscard]] constexpr std::string_view View() const { return {bytes, 2}; }
    char bytes[2];
};

// The editor's commands, in the order of the on-screen help list and then the F1 panel.
std::span<const Command> EditorCommands();
// The command one of whose keys is keyText, or null.
const Command* FindCommand(std::span<const Command> commands, std::string_view keyText);
// Carries out a command the pass found, and records its undo step when it records it
// at once.
void RunCommand(EditorSession& session, const Command& command, const PassInput& input);

// The F1 panel's lines for the commands that have panel text, each "  KEY      TEXT"
// with the key's name in a 9-column field and blank names on continuation lines.
std::vector<std::string> PanelEntryLines(std::span<const Command> commands);

}  // namespace glyph
