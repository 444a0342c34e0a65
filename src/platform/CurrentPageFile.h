#pragma once

#include "WorkingFolder.h"

#include <QString>

class UserNotifier;

// "cur.htm" in the working folder: the last page shown, as shown, by the main window or
// the site constructor. It is only written, never read. When it cannot be written (or the
// folder cannot be made) the participant is told once per run, so the program has one of
// these for all its windows; the page is shown all the same.
class CurrentPageFile final {
public:
    CurrentPageFile(WorkingFolder folder, UserNotifier &notifier);
    void write(const QString &pageText);
    // How many pages were handed to write() this run, written or not: a window that writes
    // its page later than it was asked to can tell whether another page came meanwhile.
    quint64 pagesHandedIn() const { return m_pagesHandedIn; }

    const QString &path() const { return m_path; }

private:
    WorkingFolder m_folder;
    QString m_path;
    UserNotifier &m_notifier;
    bool m_failureReported = false;
    bool m_leftoversSwept = false;
    quint64 m_pagesHandedIn = 0;
};
