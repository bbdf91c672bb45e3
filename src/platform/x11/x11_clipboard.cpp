// Serves and reads the CLIPBOARD selection as UTF-8 text.
#include "platform/x11/x11_clipboard.h"

#include <poll.h>

#include <array>
#include <chrono>
#include <cstdlib>

namespace glyph {

namespace {

// Holds the program's copied text while its window owns the CLIPBOARD selection, and fetches
// another owner's text when the program pastes. Copy stores the text once ownership is confirmed.
// Handle then passes each request to Answer and drops the text when ownership is lost. Paste runs
// its own event loop until the owner replies or time runs out, giving unrelated events to its
// caller. Its deadline counts on the steady clock, so a change of the system time does not move
// it.
int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// The server drops a claim without an error when the time is older than the current owner's, so
// the owner is asked back; this costs a round trip.
bool X11Clipboard::Copy(std::string_view text, xcb_timestamp_t time) {
    xcb_set_selection_owner(connection_, window_, atoms_[Atom::Clipboard], time);
    xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
        connection_, xcb_get_selection_owner(connection_, atoms_[Atom::Clipboard]), nullptr);
    const bool owner = reply != nullptr && reply->owner == window_;
    std::free(reply);
    if (owner) {
        // Replaced only after the claim held; from here on Answer and Paste both read this copy.
        owned_ = std::string(text);
    }
    return owner;
}

// A refused request is answered too, because the requestor waits for the notify. The property is
// written before the event goes out, since the event tells the requestor to read it.
void X11Clipboard::Answer(const xcb_selection_request_event_t& request) {
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    // An old client names no property; the target is then the property.
    const xcb_atom_t property =
        request.property != XCB_ATOM_NONE ? request.property : request.target;
    notify.property = XCB_ATOM_NONE;  // refused, unless answered below
    if (owned_ && request.selection == atoms_[Atom::Clipboard]) {
        // TARGETS asks which forms are on offer; the reply is a list of atoms, 32 bits each.
        if (request.target == atoms_[Atom::Targets]) {
            const std::array<xcb_atom_t, 3> targets{atoms_[Atom::Targets], atoms_[Atom::Utf8String],
                                                    XCB_ATOM_STRING};
            xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request.requestor, property,
                                XCB_ATOM_ATOM, 32, targets.size(), targets.data());
            notify.property = property;
        } else if (request.target == atoms_[Atom::Utf8String] ||
                   request.target == XCB_ATOM_STRING) {
            // With 8-bit units the length counts bytes.
            xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request.requestor, property,
                                request.target, 8, static_cast<uint32_t>(owned_->size()),
                                owned_->data());
            notify.property = property;
        }
    }
    xcb_send_event(connection_, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&notify));
    // xcb only queues requests, so without the flush the requestor could wait until something else
    // is sent.
    xcb_flush(connection_);
}

bool X11Clipboard::Handle(const xcb_generic_event_t* event) {
    // The top bit marks events another client sent with SendEvent; masked off, they match the same
    // cases.
    switch (event->response_type & 0x7F) {
        case XCB_SELECTION_REQUEST:
            Answer(*reinterpret_cast<const xcb_selection_request_event_t*>(event));
            return true;
        case XCB_SELECTION_CLEAR:
            // Another client owns the selection now; an emptied owned_ makes the next Paste ask
            // it.
            owned_.reset();
            return true;
        default:
            return false;
    }
}

std::optional<std::string> X11Clipboard::Paste(
    int timeout_ms, const std::function<void(xcb_generic_event_t*)>& other) {
    if (owned_) {
        return owned_;
    }
    // The owner writes its text into PasteProperty on our window, and a SelectionNotify then tells
    // that it is there.
    xcb_convert_selection(connection_, window_, atoms_[Atom::Clipboard], atoms_[Atom::Utf8String],
                          atoms_[Atom::PasteProperty], XCB_CURRENT_TIME);
    xcb_flush(connection_);
    // One fixed deadline for the whole loop: with a timeout of 500 ms and 120 ms spent on other
    // events, the next poll gets 380.
    const int64_t until_ms = NowMs() + timeout_ms;
    while (true) {
        xcb_generic_event_t* event = xcb_poll_for_event(connection_);
        if (event == nullptr) {
            const int64_t left_ms = until_ms - NowMs();
            // A null event means an empty queue or a broken connection, so the connection is
            // checked as well.
            if (left_ms <= 0 || xcb_connection_has_error(connection_) != 0) {
                return std::nullopt;
            }
            pollfd wait{xcb_get_file_descriptor(connection_), POLLIN, 0};
            // The result is not needed: after data, a timeout or a signal the loop looks for an
            // event and then at the deadline again.
            poll(&wait, 1, static_cast<int>(left_ms));
            continue;
        }
        if ((event->response_type & 0x7F) != XCB_SELECTION_NOTIFY) {
            other(event);
            // The event is freed here, so `other` must not keep the pointer.
            std::free(event);
            continue;
        }
        const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
        // Read before the event is freed, as notify points into it.
        const bool refused = notify->property == XCB_ATOM_NONE;
        std::free(event);
        if (refused) {
            return std::nullopt;
        }
        // The 1 deletes the property once it is read in full. The length counts 4-byte units, so 1
        // << 24 allows 64 MiB.
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 1, window_, atoms_[Atom::PasteProperty], XCB_ATOM_ANY, 0,
                             1 << 24),
            nullptr);
        std::optional<std::string> text;
        // An empty 8-bit property gives an empty string, which differs from nullopt for no text.
        if (reply != nullptr && reply->format == 8) {
            text = std::string(static_cast<const char*>(xcb_get_property_value(reply)),
                               static_cast<size_t>(xcb_get_property_value_length(reply)));
        }
        std::free(reply);
        return text;
    }
}

}  // namespace glyph
