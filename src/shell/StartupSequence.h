#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class BannerControl;
class RebrandingStarts;
class StartupProgressDisplay;
class UserNotifier;
struct ProgramData;

// What start-up does to the windows.
class StartupWindows {
public:
    virtual ~StartupWindows() = default;
    virtual void showSplash() = 0; // without waiting, and painted before this returns
    virtual void hideSplash() = 0;
    virtual void setButton15Caption(const QString &caption) = 0;
    virtual void setCaption(const QString &caption) = 0;
    virtual void showMainWindow() = 0;
};

struct StartupEnvironment {
    QString executablePath;
    QString executableBaseName; // without folder and extension
    QStringList arguments;      // without the program itself
    // The rebranded copy in the working folder of a program that runs from elsewhere:
    // its settings are the program's. Empty when the program is its own main file.
    QString rebrandedCopy = {};
};

enum class StartupOutcome {
    Running, // the main window is shown
    Ended,   // the process has nothing more to do (the temporary copy of a rebranding)
};

// The program's start-up (Form_Load), step by step in its fixed order.
class StartupSequence final {
public:
    // A number in [0, 1).
    using RandomFraction = std::function<double()>;

    StartupSequence(ProgramData &data, StartupWindows &windows, StartupProgressDisplay &progress, BannerControl &banner,
                    RebrandingStarts &starts, UserNotifier &notifier);

    // The default draws from a generator seeded from the clock at each start.
    void setRandomFraction(RandomFraction random) { m_random = std::move(random); }

    StartupOutcome run(const StartupEnvironment &environment);

    // The banner's first picture, 0, 1 or 2, from a number in [0, 1).
    static int startPicture(double fraction);
    static QString mainCaption();

private:
    ProgramData &m_data;
    StartupWindows &m_windows;
    StartupProgressDisplay &m_progress;
    BannerControl &m_banner;
    RebrandingStarts &m_starts;
    UserNotifier &m_notifier;
    RandomFraction m_random;
};
