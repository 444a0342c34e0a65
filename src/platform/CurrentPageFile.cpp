#include "CurrentPageFile.h"

#include "FailureText.h"
#include "ScratchEntries.h"
#include "TextFileWriter.h"
#include "UserNotifier.h"

#include <QDir>

CurrentPageFile::CurrentPageFile(WorkingFolder folder, UserNotifier &notifier)
    : m_folder(std::move(folder))
    , m_path(m_folder.filePath(QStringLiteral("cur.htm")))
    , m_notifier(notifier)
{
}

void CurrentPageFile::write(const QString &pageText)
{
    ++m_pagesHandedIn;
    QString problem;
    if (const auto failure = m_folder.make()) {
        problem = describeFailure(*failure);
    } else {
        // What a run killed while it replaced the file left goes once a run: the page is
        // written at every click, and the participant waits for it.
        if (!m_leftoversSwept) {
            ScratchEntries::removeLeftovers(m_folder.path());
            m_leftoversSwept = true;
        }
        const TextWriteResult result = writeRecordTextFile(m_path, pageText);
        if (!result.failure)
            return;
        problem = QStringLiteral("Не удалось записать файл «%1»: %2.")
                      .arg(QDir::toNativeSeparators(m_path), describeFailure(*result.failure));
    }
    if (m_failureReported)
        return;
    m_failureReported = true;
    m_notifier.showMessage(problem
                           + QStringLiteral("\nСтраница показана, программа работает дальше. "
                                            "Это сообщение больше не появится до следующего запуска."));
}
