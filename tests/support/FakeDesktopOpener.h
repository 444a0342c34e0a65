#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// An xdg-open of the test's own, first on the PATH of this process and of the programs
// it starts: it writes each address it is given as a line of a file and ends with the
// status set here, after the delay set here. Nothing on the machine is opened.
class FakeDesktopOpener final {
public:
    FakeDesktopOpener()
    {
        QFile script(m_dir.filePath(QStringLiteral("xdg-open")));
        script.open(QIODevice::WriteOnly);
        script.write(
            "#!/bin/sh\n"
            "here=\"$(dirname \"$0\")\"\n"
            "printf '%s\\n' \"$1\" >> \"$here/opened\"\n"
            "sleep \"$(cat \"$here/delay\" 2>/dev/null || echo 0)\"\n"
            "exit \"$(cat \"$here/status\" 2>/dev/null || echo 0)\"\n");
        script.close();
        script.setPermissions(script.permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
        m_oldPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(m_dir.path()) + ':' + m_oldPath);
    }
    ~FakeDesktopOpener() { qputenv("PATH", m_oldPath); }
    FakeDesktopOpener(const FakeDesktopOpener &) = delete;
    FakeDesktopOpener &operator=(const FakeDesktopOpener &) = delete;

    void setStatus(int status) { write(QStringLiteral("status"), QByteArray::number(status)); }
    void setDelaySeconds(int seconds) { write(QStringLiteral("delay"), QByteArray::number(seconds)); }

    QStringList opened() const
    {
        QFile file(m_dir.filePath(QStringLiteral("opened")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    void write(const QString &name, const QByteArray &value)
    {
        QFile file(m_dir.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(value);
    }

    QTemporaryDir m_dir;
    QByteArray m_oldPath;
};
