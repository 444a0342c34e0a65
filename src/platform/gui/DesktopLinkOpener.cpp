#include "DesktopLinkOpener.h"

#include "FailureText.h"
#include "ProcessControl.h"

#include "LinkAddress.h"
#include "UserNotifier.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

namespace {

const QString kProgram = QStringLiteral("xdg-open");

// The text as the participant knows it: a file by its path, a link as written.
QString shownText(const QString &text)
{
    return QFileInfo(text).isAbsolute() ? QDir::toNativeSeparators(text) : text;
}

} // namespace

DesktopLinkOpener::DesktopLinkOpener(UserNotifier &notifier, int takenAfterMs)
    : m_notifier(notifier)
    , m_takenAfterMs(takenAfterMs)
{
}

// An opening still under way when the program ends is left to go on: its process object
// is let go, not destroyed, since destroying it would kill xdg-open and, with some
// desktops, what it started.
DesktopLinkOpener::~DesktopLinkOpener()
{
    for (QProcess *process : m_openings.findChildren<QProcess *>(Qt::FindDirectChildrenOnly)) {
        process->disconnect();
        if (process->state() != QProcess::NotRunning)
            process->setParent(nullptr);
    }
}

int DesktopLinkOpener::openingsUnderWay() const
{
    int running = 0;
    for (const QProcess *process : m_openings.findChildren<QProcess *>(Qt::FindDirectChildrenOnly))
        running += process->state() != QProcess::NotRunning ? 1 : 0;
    return running;
}

Failure DesktopLinkOpener::refusalForStatus(int status)
{
    using What = Failure::What;
    switch (status) {
    case 1:
        return failureOf(What::LinkNotAccepted);
    case 2:
        return failureOf(What::LinkTargetMissing);
    case 3:
        return failureOf(What::NoProgramToOpen);
    default: {
        Failure failure = failureOf(What::OpenerFailed);
        failure.count = status;
        return failure;
    }
    }
}

void DesktopLinkOpener::tellRefusal(const QString &text, const Failure &refusal)
{
    m_notifier.showMessage(
        QStringLiteral("Не удалось открыть «%1»: %2.").arg(shownText(text), describeFailure(refusal)));
}

void DesktopLinkOpener::open(const QString &text, Outcome outcome)
{
    // Told once; a refusal that comes after the text counted as taken is told anyway.
    auto told = std::make_shared<bool>(false);
    auto tell = [this, text, outcome = std::move(outcome), told](const std::optional<Failure> &refusal) {
        if (*told) {
            if (refusal)
                tellRefusal(text, *refusal);
            return;
        }
        *told = true;
        if (outcome)
            outcome(refusal);
        else if (refusal)
            tellRefusal(text, *refusal);
    };

    const QString program = QStandardPaths::findExecutable(kProgram);
    if (program.isEmpty()) {
        QTimer::singleShot(0, &m_openings, [tell] { tell(failureOf(Failure::What::OpenerMissing)); });
        return;
    }

    auto *process = new QProcess(&m_openings);
    process->setProgram(program);
    process->setArguments({QString::fromLatin1(linkAddress(text).toEncoded())});
    // Nothing is read from it; what it says about its failure goes to the program's own
    // error output, for whoever looks there.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(process, &QProcess::finished, process, [process, tell](int status, QProcess::ExitStatus how) {
        if (how == QProcess::CrashExit)
            tell(failureOf(Failure::What::OpenerCrashed));
        else
            tell(status == 0 ? std::nullopt : std::optional(refusalForStatus(status)));
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, program, tell](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         // Qt's reason is English: the file tells why instead.
                         tell(whileDoing(whyNotStarted(program), Failure::During::StartingProgram, kProgram));
                         process->deleteLater();
                     });
    QTimer::singleShot(m_takenAfterMs, process, [tell] { tell(std::nullopt); });
    process->start();
}
