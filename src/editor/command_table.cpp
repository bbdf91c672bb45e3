// The table itself. A new command is one entry here and, for one that changes the
// image, one function of the model.
#include "editor/command_table.h"

#include <algorithm>
#include <utility>

#include "editor/animation_write.h"
#include "editor/clipboard_commands.h"
#include "editor/drawing_tools.h"
#include "editor/editor_commands.h"
#include "editor/editor_screen.h"
#include "editor/extra_commands.h"
#include "editor/frames.h"
#include "editor/gallery_command.h"
#include "editor/keyboard_painting.h"
#include "editor/video_mode_view.h"
#include "model/image_transforms.h"
#include "model/pen_edits.h"
#include "platform/key_codes.h"

namespace glyph {

namespace {

// These stand at namespace scope because View() points into the object's own bytes. The table's
// string_views refer to them for as long as the program runs, so a temporary or a local in
// BuildTable would leave them dangling.
constexpr ExtendedKeyText kF1{keys::ScanCode::F1};
constexpr ExtendedKeyText kUp{keys::ScanCode::Up};
constexpr ExtendedKeyText kDown{keys::ScanCode::Down};
constexpr ExtendedKeyText kLeft{keys::ScanCode::Left};
constexpr ExtendedKeyText kRight{keys::ScanCode::Right};
constexpr ExtendedKeyText kPageUp{keys::ScanCode::PageUp};
constexpr ExtendedKeyText kPageDown{keys::ScanCode::PageDown};
constexpr ExtendedKeyText kInsert{keys::ScanCode::Insert};
constexpr ExtendedKeyText kDelete{keys::ScanCode::Delete};

void VideoModeCommand(EditorSession& session, const PassInput& /*input*/) {
    CycleVideoMode(session);
}

// Making the transform a template argument gives each one a function of its own with the
// ImageChange signature. The table can then hold a plain function pointer, with no need to carry
// the transform beside it.
template <ImageTransform transform>
void Transform(PointerImage& image) {
    TransformImage(image, transform);
}

// One of the editor's own commands, listed on the screen's help.
Command Own(std::string_view key, CommandHandler run, std::string_view helpLine,
            std::string_view readmeKey) {
    // Timing and undo keep their defaults here: the command runs after the readout, and its change
    // becomes an undo step at the start of the next pass, not in RunCommand.
    Command command;
    command.keys = {key};
    command.run = run;
    command.helpLine = helpLine;
    command.readmeKey = readmeKey;
    return command;
}

// Takes and returns the command by value, so that it can wrap an Own(...) call inside the table's
// initializer.
Command Quitting(Command command) {
    command.freshPressOnly = true;
    return command;
}

// An added command, listed on the F1 panel; it records its undo step at once.
Command Added(std::string_view key, CommandHandler run, std::string_view panelKey,
              std::vector<std::string_view> panelText, std::string_view readmeKey) {
    Command command;
    command.keys = {key};
    command.run = run;
    command.panelKey = panelKey;
    command.panelText = std::move(panelText);
    command.readmeKey = readmeKey;
    // This is what makes RunCommand call Checkpoint as soon as the command returns.
    command.undo = UndoTiming::AfterCommand;
    return command;
}

// An added command that is one change of the whole image.
Command ImageCommand(std::string_view key, ImageChange change, std::string_view panelKey,
                     std::vector<std::string_view> panelText, std::string_view readmeKey) {
    // The handler stays null, which is harmless only because RunCommand looks at change first and
    // never calls run when change is set. A command needs one of the two.
    Command command = Added(key, nullptr, panelKey, std::move(panelText), readmeKey);
    command.change = change;
    return command;
}

// The order of the entries is the order in which the panel's lines come out, and FindCommand takes
// the first match, so a key entered twice would reach only its earlier entry. The entries that
// share a panel line with a neighbour have an empty panelText and rely on that neighbour to
// describe them.
std::vector<Command> BuildTable() {
    // Esc is built ahead of the list because it is the one command whose timing differs, and no
    // helper sets that. Its help line is empty, since Q's entry already stands for quitting, and
    // both name the same README row.
    Command escape = Quitting(Own(keys::kEscapeKey, QuitCommand, "", "Q or Esc"));
    escape.timing = CommandTiming::BeforePointer;
    return {
        Own("T", TryOutImage, "  T = Try out the new cursor", "Right button, or T"),
        Own("R", RestoreDefaultPointer, "  R = Restore cursor to default cursor", "R"),
        Own("S", SaveImage, "  S = Save mouse cursor to data file", "S"),
        Own("L", LoadImage, "  L = Load mouse cursor data file", "L"),
        Own("C", ClearImage, "  C = Clear (new blank cursor)", "C"),
        Quitting(Own("Q", QuitCommand, "  Q = Quit", "Q or Esc")),
        escape,
        Added("H", SetHotSpotCommand, "H", {"set the hot spot: click a cell"},
              "H, then a left click on the grid"),
        Added(keys::kCtrlZKey, UndoCommand, "Ctrl+Z", {"undo"}, "Ctrl+Z"),
        Added(keys::kCtrlYKey, RedoCommand, "Ctrl+Y", {"redo (also Ctrl+Shift+Z)"},
              "Ctrl+Y or Ctrl+Shift+Z"),
        ImageCommand("M", Transform<ImageTransform::MirrorLeftRight>, "M", {"mirror left-right"},
                     "M"),
        ImageCommand("F", Transform<ImageTransform::FlipTopBottom>, "F", {"flip top-bottom"}, "F"),
        ImageCommand("O", Transform<ImageTransform::RotateClockwise>, "O",
                     {"rotate a quarter turn clockwise"}, "O"),
        // The four shifts share one line of the panel, on the first of them.
        ImageCommand(kUp.View(), Transform<ImageTransform::ShiftUp>, "Arrows",
                     {"shift the image by one cell"}, "Arrow keys"),
        ImageCommand(kDown.View(), Transform<ImageTransform::ShiftDown>, "", {}, "Arrow keys"),
        ImageCommand(kLeft.View(), Transform<ImageTransform::ShiftLeft>, "", {}, "Arrow keys"),
        ImageCommand(kRight.View(), Transform<ImageTransform::ShiftRight>, "", {}, "Arrow keys"),
        ImageCommand("I", SwapBlackAndWhite, "I", {"swap BLACK and WHITE"}, "I"),
        ImageCommand("B", OutlineWhiteInBlack, "B", {"outline WHITE in BLACK"}, "B"),
        // Two lines, so that the panel with every added command still fits the screen;
        // the guide and the README give K's keys in full.
        Added("G", FillCommand, "G", {"fill a cell's region: click it"},
              "G, then a left click on the grid"),
        Added("E", RectangleCommand, "E",
              {"box: click 2 corners (Shift+E solid)", "Shift+click on the grid: a line"},
              "E or Shift+E, then left clicks on two corners"),
        Added("Y", MirrorCommand, "Y", {"mirror painting on/off"}, "Y"),
        // The frame keys share lines of the panel, on the first of each pair.
        Added(kPageDown.View(), NextFrameCommand, "PgDn/Up", {"next/previous frame"},
              "Page Down, Page Up"),
        Added(kPageUp.View(), PreviousFrameCommand, "", {}, "Page Down, Page Up"),
        Added(kInsert.View(), InsertFrameCommand, "Ins/Del", {"add a copy of the frame/remove it"},
              "Insert, Delete"),
        Added(kDelete.View(), DeleteFrameCommand, "", {}, "Insert, Delete"),
        Added("P", PlayCommand, "P", {"play the frames until any key"}, "P"),
        Added("W", WriteAnimationCommand, "W", {"write the frames: .ani .xcur .h ..."}, "W"),
        Added("+", SlowerCommand, "+/-", {"10 ms longer/shorter a frame"}, "+ and -"),
        Added("-", FasterCommand, "", {}, "+ and -"),
        Added(keys::kCtrlCKey, CopyCommand, "Ctrl+C", {"copy the frame as text"}, "Ctrl+C"),
        Added(keys::kCtrlVKey, PasteCommand, "Ctrl+V", {"paste a pointer's text"}, "Ctrl+V"),
        Added("K", StartKeyboardPainting, "K",
              {"paint with keys: arrows move, Space", "paints, 1-4 pens, H, K/Esc leave"}, "K"),
        Added("N", GalleryCommand, "N", {"start from a ready pointer"}, "N"),
        Added("V", VideoModeCommand, "V", {"preview in the next video mode"}, "V"),
        Added(kF1.View(), ExtraKeysCommand, "F1", {"this list"}, "F1"),
    };
}

}  // namespace

// Built on the first call and never changed afterwards, so the span, and the pointers FindCommand
// returns into it, stay valid until the program ends.
std::span<const Command> EditorCommands() {
    static const std::vector<Command> table = BuildTable();
    return table;
}

// Keys are compared whole, by length and content. An extended key is two characters starting with
// NUL, so it cannot be mistaken for a one-letter command even if its second byte equals that
// letter. Case counts too: "t" finds nothing, which is why the key has to arrive upper-cased.
const Command* FindCommand(std::span<const Command> commands, std::string_view keyText) {
    for (const Command& command : commands) {
        if (std::find(command.keys.begin(), command.keys.end(), keyText) != command.keys.end()) {
            return &command;
        }
    }
    return nullptr;
}

// The old notice is cleared before the command runs, not after, so that one set by the command
// itself survives: PasteCommand refusing an empty clipboard leaves its reason in place.
void RunCommand(EditorSession& session, const Command& command, const PassInput& input) {
    // A notice answers the command before; the next one takes it away.
    session.drawing.notice.clear();
    // An ImageChange sees only the image and has no session to draw with, so the grid is redrawn
    // here on its behalf. A handler gets the session and does its own drawing.
    if (command.change != nullptr) {
        command.change(session.shape.image);
        RedrawGrid(session);
    } else {
        command.run(session, input);
    }
    // Comes after the change, so the step holds the result and not the state before it. It runs
    // for every command made by Added, including ones such as CopyCommand that leave the image as
    // it was.
    if (command.undo == UndoTiming::AfterCommand) {
        session.history.Checkpoint(WholeAnimation(session));
    }
}

// A command without panelText adds no line, which is how the editor's own commands and the second
// key of a shared entry stay off the panel.
std::vector<std::string> PanelEntryLines(std::span<const Command> commands) {
    constexpr size_t kKeyField = 9;
    std::vector<std::string> lines;
    for (const Command& command : commands) {
        std::string_view key = command.panelKey;
        for (std::string_view text : command.panelText) {
            std::string line = "  " + std::string(key);
            // Pads to 11 characters, so every description starts in the same column: "Ctrl+Z"
            // takes 2 + 6 and gets 3 blanks. A key name longer than 9 would be cut by the same
            // call, so new names must stay within that.
            line.resize(2 + kKeyField, ' ');
            lines.push_back(line + std::string(text));
            // Further lines of the same command get a blank key field. K's entry gives two lines,
            // and only the first shows the K.
            key = "";
        }
    }
    return lines;
}

}  // namespace glyph
