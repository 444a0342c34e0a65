#pragma once

#include <QString>

class UserNotifier;

// "cur.htm" in the program's folder: the last page shown, as shown, by the main window or
// the site constructor. It is only written, never read. When it cannot be written the
// participant is told once per run, so the program has one of these for all its windows;
// the page is shown all the same.
class CurrentPageFile final {
public:
    CurrentPageFile(QString path, UserNotifier &notifier);
    void write(const QString &pageText);

    const QString &path() const { return m_path; }

private:
    QString m_path;
    UserNotifier &m_notifier;
    bool m_failureReported = false;
};
