/*
 * Appends each message, question and beep to the log file as one UTF-8 line, opening the file
 * afresh for every line.
 */
#include "MessageLogNotifier.h"

#include <QFile>

MessageLogNotifier::MessageLogNotifier(const QString &path)
    : m_path(path)
{
}

void MessageLogNotifier::showMessage(const QString &text)
{
    // One message, one line, whatever line breaks the message has.
    QString line = text;
    // CRLF is replaced first, so a Windows line break becomes one \n marker instead of a carriage
    // return followed by one.
    line.replace(QLatin1String("\r\n"), QLatin1String("\\n")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
    append(line);
}

bool MessageLogNotifier::askYesNo(const QString &question)
{
    showMessage(question + QStringLiteral(" [Да]"));
    return true;
}

void MessageLogNotifier::beep()
{
    append(QStringLiteral("<beep>"));
}

void MessageLogNotifier::append(const QString &line)
{
    QFile file(m_path);
    // A file that cannot be opened loses the line without any report.
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(line.toUtf8() + '\n');
}
