#include "Rebranding.h"

#include "FailureText.h"
#include "SelfRewrite.h"
#include "WizardFields.h"

const QString Rebranding::kWarning = QStringLiteral(
    "ВНИМАНИЕ! Вы запустили механизм перепрограммирования Проекта. Это может занять от нескольких секунд "
    "до 1-2 минут. Программа будет автоматически закрыта, потом запустится снова. Для продолжения нажмите ОК");

Rebranding::Rebranding(const ProjectSettings &current, RebrandingFiles files, ProcessControl &process,
                       UserNotifier &notifier)
    : m_current(current)
    , m_files(std::move(files))
    , m_process(process)
    , m_notifier(notifier)
{
}

void Rebranding::fillWizardFields(HtmlDocument &page)
{
    ::fillWizardFields(m_current, page);
}

namespace {

const QString kNothingWritten = QStringLiteral("\nНичего не записано. Программа осталась без изменений.");

} // namespace

void Rebranding::startRebranding(const HtmlDocument &page)
{
    if (m_underWay)
        return;
    // Set before any message: a click queued behind a message box finds it under way.
    m_underWay = true;
    // What can be known to stop the new copy is said instead of the warning.
    StorableCheck newSettings = checkStorable(readWizardFields(m_current, page));
    if (!newSettings.storable) {
        m_notifier.showMessage(newSettings.problem + kNothingWritten);
        m_underWay = false;
        return;
    }
    if (const auto failure = whyRebrandingCannotWrite(m_files)) {
        m_notifier.showMessage(describeFailureAsSentence(*failure)
                               + QStringLiteral("\nНовая программа не записана. Программа осталась без изменений."));
        m_underWay = false;
        return;
    }
    m_notifier.showMessage(kWarning);
    // The copy carries what the fields hold once the participant has answered the warning;
    // only what was typed meanwhile is checked again.
    const ProjectSettings answered = readWizardFields(m_current, page);
    if (answered != newSettings.storable->settings()) {
        newSettings = checkStorable(answered);
        if (!newSettings.storable) {
            m_notifier.showMessage(newSettings.problem + kNothingWritten);
            m_underWay = false;
            return;
        }
    }
    // Back here without a hand-over: nothing was written, the participant may try again.
    m_underWay = writeRebrandedCopy(*newSettings.storable, m_files, m_process, m_notifier);
}
