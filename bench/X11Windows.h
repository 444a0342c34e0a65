#pragma once

#include <QList>
#include <QString>

struct xcb_connection_t;

// The top-level windows on the X display, as another program sees them: whether they
// are on screen, their title and the process that made them. Lets a benchmark tell
// when a program it started has shown its window, without any help from the program.
class X11Windows final {
public:
    struct Window {
        unsigned id = 0;
        qint64 pid = 0;
        QString title;
    };

    X11Windows();
    ~X11Windows();
    X11Windows(const X11Windows &) = delete;
    X11Windows &operator=(const X11Windows &) = delete;

    bool isConnected() const;
    // The windows mapped and viewable right now.
    QList<Window> viewable();
    // Takes a window off the screen as a window manager does when it is minimised.
    void unmap(unsigned id);

private:
    unsigned atom(const char *name);

    xcb_connection_t *m_connection = nullptr;
    unsigned m_root = 0;
    unsigned m_pidAtom = 0;
    unsigned m_nameAtom = 0;
    unsigned m_utf8Atom = 0;
};
