#include "Rebranding.h"

#include "FailureText.h"
#include "SelfRewrite.h"
#include "SettingsValidation.h"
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

QString Rebranding::whyNotStart(const HtmlDocument &page) const
{
    if (const auto problem = findUnstorableSetting(readWizardFields(m_current, page)))
        return *problem + QStringLiteral("\nНичего не записано. Программа осталась без изменений.");
    if (const auto failure = whyRebrandingCannotWrite(m_files))
        return describeFailureAsSentence(*failure)
               + QStringLiteral("\nНовая программа не записана. Программа осталась без изменений.");
    return {};
}

void Rebranding::startRebranding(const HtmlDocument &page)
{
    if (m_underWay)
        return;
    m_underWay = true;
    if (const QString problem = whyNotStart(page); !problem.isEmpty()) {
        m_notifier.showMessage(problem);
        m_underWay = false;
        return;
    }
    m_notifier.showMessage(kWarning);
    const ProjectSettings newSettings = readWizardFields(m_current, page);
    // Back here without a hand-over: nothing was written, the participant may try again.
    m_underWay = writeRebrandedCopy(newSettings, m_files, m_process, m_notifier);
}
