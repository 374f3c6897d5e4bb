// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StartupNotice.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstring>

namespace pendrake {

namespace {

// Builds one text message that ends a start-up notification and sends it to the X11 root window in
// pieces. endStartupNotification takes the connection from Qt, makes a short-lived window to stand
// for the sender, and gets the text from startupRemoveMessage. The first piece carries a different
// atom from the later ones, which is how a listener tells a new message from a continued one. Each
// atom lookup waits for the server's reply, and a failed one yields XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

} // namespace

QByteArray startupRemoveMessage(const QByteArray& startupId) {
    // Values are quoted; a quote or a backslash inside is escaped.
    QByteArray value;
    for (char c : startupId) {
        if (c == '"' || c == '\\') value += '\\';
        value += c;
    }
    // The NUL is counted in the array's size, so the sending loop transmits it as the end mark.
    return "remove: ID=\"" + value + "\"" + QByteArray(1, '\0');
}

bool endStartupNotification(const QByteArray& startupId) {
    if (startupId.isEmpty() || !qGuiApp) return false;
    // Null when Qt runs on another platform, such as Wayland; the function then returns false.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return false;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen) return false;
    // The message is broadcast in 20-byte pieces on the root window, each naming
    // a window of the sender's.
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, -100, -100, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t begin = atom(c, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(c, "_NET_STARTUP_INFO");
    const QByteArray message = startupRemoveMessage(startupId);
    // A 10-character ID with nothing to escape makes 24 bytes: one piece of 20, then one of 4
    // whose other 16 bytes stay zero from the initialiser.
    for (qsizetype at = 0; at < message.size(); at += 20) {
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 8;
        e.window = window;
        e.type = at == 0 ? begin : more;
        std::memcpy(e.data.data8, message.constData() + at,
                    std::size_t(std::min<qsizetype>(20, message.size() - at)));
        xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&e));
    }
    xcb_destroy_window(c, window);
    // xcb only queues requests, so without the flush the pieces could sit in the buffer.
    xcb_flush(c);
    return true;
}

} // namespace pendrake
