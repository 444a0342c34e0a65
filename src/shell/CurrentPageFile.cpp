/*
 * Writes the shown page's text to one fixed path and reports a failed write to the user at most
 * once for the object's lifetime.
 */
#include "CurrentPageFile.h"

#include "TextFileWriter.h"
#include "UserNotifier.h"

#include <QDir>

CurrentPageFile::CurrentPageFile(QString path, UserNotifier &notifier)
    : m_path(std::move(path))
    , m_notifier(notifier)
{
}

void CurrentPageFile::write(const QString &pageText)
{
    const TextWriteResult result = writeRecordTextFile(m_path, pageText);
    if (result.ok || m_failureReported)
        return;
    // Nothing here clears the flag, not even a later successful write, so every failure after the
    // first stays silent.
    m_failureReported = true;
    m_notifier.showMessage(QStringLiteral("Не удалось записать файл «%1»: %2.\n"
                                          "Страница показана, программа работает дальше. "
                                          "Это сообщение больше не появится до следующего запуска.")
                               .arg(QDir::toNativeSeparators(m_path), result.error));
}
