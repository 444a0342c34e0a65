/*
 * Gives a view of the X display's top-level windows from outside the programs that own them. The
 * constructor opens one XCB connection and interns three atoms once; if connecting fails it
 * returns early, the atoms stay zero, and every later query checks `isConnected` first. `viewable`
 * walks the root window's direct children, keeps the ones mapped and viewable, and reads each
 * one's process id and UTF-8 title. `unmap` hides a window.
 */
#include "X11Windows.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

X11Windows::X11Windows()
{
    m_connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(m_connection))
        return;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    m_pidAtom = atom("_NET_WM_PID");
    m_nameAtom = atom("_NET_WM_NAME");
    m_utf8Atom = atom("UTF8_STRING");
}

X11Windows::~X11Windows()
{
    xcb_disconnect(m_connection);
}

bool X11Windows::isConnected() const
{
    return xcb_connection_has_error(m_connection) == 0;
}

unsigned X11Windows::atom(const char *name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    // This blocks until the server answers; on an error the reply is null and the atom is 0. XCB
    // allocates each reply, so each must be released with free.
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(m_connection, cookie, nullptr);
    const unsigned value = reply ? reply->atom : 0;
    std::free(reply);
    return value;
}

QList<X11Windows::Window> X11Windows::viewable()
{
    QList<Window> found;
    if (!isConnected())
        return found;
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr);
    if (!tree)
        return found;
    const xcb_window_t *children = xcb_query_tree_children(tree);
    const int count = xcb_query_tree_children_length(tree);
    for (int i = 0; i < count; ++i) {
        const xcb_window_t window = children[i];
        xcb_get_window_attributes_reply_t *attributes =
            xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window), nullptr);
        const bool onScreen = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        if (!onScreen)
            continue;
        Window entry;
        entry.id = window;
        xcb_get_property_reply_t *pid = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        // The length is in bytes, so 4 means exactly one 32-bit value; a window without the
        // property keeps pid 0.
        if (pid && xcb_get_property_value_length(pid) == 4)
            entry.pid = *static_cast<const uint32_t *>(xcb_get_property_value(pid));
        std::free(pid);
        xcb_get_property_reply_t *title = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, m_nameAtom, m_utf8Atom, 0, 1024), nullptr);
        if (title)
            entry.title = QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(title)),
                                            xcb_get_property_value_length(title));
        std::free(title);
        found << entry;
    }
    std::free(tree);
    return found;
}

void X11Windows::unmap(unsigned id)
{
    if (!isConnected())
        return;
    xcb_unmap_window(m_connection, id);
    // XCB buffers requests, so without a flush the unmap could wait for the next round trip.
    xcb_flush(m_connection);
}
