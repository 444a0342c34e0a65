#pragma once

#include "LinkOpener.h"

#include <QObject>

class UserNotifier;

// Opens links and files with the desktop's own handlers (the default browser, the
// editor for text files) through xdg-open, found on the PATH at each opening. The text
// goes to it as one address, never through a command interpreter.
//
// xdg-open ends at once with a failure status when nothing can open the text; with some
// desktops it stays until the program it started ends. So the desktop counts as having
// taken the text when xdg-open ends well, or is still at it after `takenAfterMs`.
class DesktopLinkOpener final : public LinkOpener {
public:
    static constexpr int kTakenAfterMs = 2000;

    explicit DesktopLinkOpener(UserNotifier &notifier, int takenAfterMs = kTakenAfterMs);
    ~DesktopLinkOpener() override;
    DesktopLinkOpener(const DesktopLinkOpener &) = delete;
    DesktopLinkOpener &operator=(const DesktopLinkOpener &) = delete;

    // Why xdg-open's exit status says it did not open the text.
    static Failure refusalForStatus(int status);
    // How many xdg-open processes have not ended yet.
    int openingsUnderWay() const;

protected:
    void open(const QString &text, Outcome outcome) override;

private:
    void tellRefusal(const QString &text, const Failure &refusal);

    UserNotifier &m_notifier;
    int m_takenAfterMs;
    QObject m_openings; // the xdg-open processes under way, and their timers
};
