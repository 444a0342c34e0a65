/*
 * Runs the program's start-up in a fixed order. It decides the start role and shows the splash and
 * progress, then loads the settings from the executable or a rebranded copy. It fills the program
 * data and captions, starts the banner at a random first picture and shows the main window. A
 * temporary copy stops right after the setting keys are registered.
 */
#include "StartupSequence.h"

#include "BannerControl.h"
#include "CopySettingsStartup.h"
#include "ProgramData.h"
#include "ProjectStartup.h"
#include "RebrandingStarts.h"
#include "StartRole.h"
#include "StartupProgress.h"
#include "UserNotifier.h"

#include <QRandomGenerator>

#include <chrono>
#include <utility>

namespace {

double clockSeededFraction()
{
    const auto ticks = static_cast<quint64>(std::chrono::system_clock::now().time_since_epoch().count());
    // The 64-bit tick count is split into two 32-bit words so that all of it seeds the generator.
    const quint32 seed[2] = {static_cast<quint32>(ticks), static_cast<quint32>(ticks >> 32)};
    QRandomGenerator generator(seed);
    return generator.generateDouble();
}

} // namespace

StartupSequence::StartupSequence(ProgramData &data, StartupWindows &windows, StartupProgressDisplay &progress,
                                 BannerControl &banner, RebrandingStarts &starts, UserNotifier &notifier)
    : m_data(data)
    , m_windows(windows)
    , m_progress(progress)
    , m_banner(banner)
    , m_starts(starts)
    , m_notifier(notifier)
    , m_random(clockSeededFraction)
{
}

int StartupSequence::startPicture(double fraction)
{
    // The range is cut into three equal parts: 0.5 gives 1.5, truncated to 1; 0.99 gives 2.97, so
    // 2; a fraction of 1.0 would give 3 and is clamped to 2.
    return qBound(0, static_cast<int>(fraction * 3), 2);
}

QString StartupSequence::mainCaption()
{
    return QStringLiteral("Проект Ларитон. Версия %1.").arg(QStringLiteral(LARITON_VERSION));
}

StartupOutcome StartupSequence::run(const StartupEnvironment &environment)
{
    const StartRole role = decideStartRole(environment.executableBaseName, environment.arguments);

    // A temporary copy never shows the splash, though the progress values below still reach the
    // display.
    if (role != StartRole::TempCopy)
        m_windows.showSplash();
    showStartupProgress(m_progress, 10);
    registerSettingKeys(m_data.settings);
    showStartupProgress(m_progress, 20);

    if (role == StartRole::TempCopy) {
        m_starts.finishTempCopy();
        return StartupOutcome::Ended;
    }
    if (role == StartRole::RebrandedFirstStart)
        m_starts.completeFirstStart();
    SettingsStartup settings = environment.rebrandedCopy.isEmpty()
                                   ? loadProjectSettings(environment.executablePath, m_progress)
                                   : loadSettingsWithCopy(environment.executablePath, environment.rebrandedCopy,
                                                          m_progress, CopyUpdate::Allowed);
    // This must happen before the ad lines are parsed and the banner starts, since both read the
    // program's settings.
    m_data.settings = std::move(settings.settings);
    if (!settings.notice.isEmpty())
        m_notifier.showMessage(settings.notice);
    m_windows.setButton15Caption(settings.button15Caption);

    m_data.adList = parseAdLines(m_data.settings);
    m_windows.setCaption(mainCaption());
    const int firstPicture = startPicture(m_random());
    showStartupProgress(m_progress, 70);
    showStartupProgress(m_progress, 80);
    m_banner.startRotation(firstPicture);
    // At 100 showStartupProgress pauses, so the full bar stays up before the main window appears
    // and the splash is hidden.
    showStartupProgress(m_progress, 100);
    m_windows.showMainWindow();
    m_windows.hideSplash();
    return StartupOutcome::Running;
}
