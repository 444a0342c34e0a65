#pragma once

#include "AdLines.h"
#include "BannerView.h"
#include "Clock.h"
#include "LinkOpener.h"
#include "PictureRotation.h"
#include "ProjectSettings.h"
#include "RunningLine.h"

#include <QObject>

#include <memory>

// The banner of the main window: the picture rotation every 6 s and the running line
// every 100 ms, both running from construction, and the clicks on either. While the
// line waits or stands still its timer sleeps through the ticks that would change
// nothing and runs them all at the end of the wait: each wake-up of an idle program
// costs, and the line is waiting or standing most of the time.
//
// `ads` and `settings` are the program's own and must outlive the controller; they are
// read at each event, so what start-up fills in later and what the participant
// changes takes effect at once.
//
// Nothing of the banner is on screen while its window is minimised or hidden: then both
// timers stand still, and they go on from where they stopped when the window is back.
//
// The timers come from `clock`: the program's run on Qt's event loop, a test's on a
// clock it moves on itself.
class BannerController final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BannerController)

public:
    static constexpr int kPictureInterval = 6000;
    static constexpr int kLineInterval = 100;

    BannerController(BannerView &view, const AdList &ads, const ProjectSettings &settings, LinkOpener &opener,
                     QObject *parent = nullptr);
    BannerController(BannerView &view, const AdList &ads, const ProjectSettings &settings, LinkOpener &opener,
                     Clock &clock, QObject *parent = nullptr);

    // Start-up: switches the rotation on and shows `firstPicture`; a value outside 0 to 2
    // starts with picture 0.
    void startRotation(int firstPicture);

    int picture() const { return m_pictures.picture; }
    bool isRotating() const { return m_pictures.rotating; }
    // Switching back on does not restart the timer: the next picture comes with its
    // next event.
    void setRotating(bool on) { m_pictures.rotating = on; }

    // Whether the banner's window can be seen; while it cannot, neither timer wakes the
    // program. Each resumes with what was left of its wait.
    void setOnScreen(bool onScreen);
    bool isOnScreen() const { return m_onScreen; }

    const RunningLine &runningLine() const { return m_line; }
    const Clock::Timer &pictureTimer() const { return *m_pictureTimer; }
    const Clock::Timer &lineTimer() const { return *m_lineTimer; }

public slots:
    void rotatePicture();   // Timer1, every 6 s
    void stepRunningLine(); // Timer2, every 100 ms
    // The line timer's event: the ticks it slept through and the one it woke for.
    void lineTimerEvent();
    void pictureClicked(int index);
    void lineClicked();

private:
    void showLine();

    BannerView &m_view;
    const ProjectSettings &m_settings;
    LinkOpener &m_opener;
    PictureRotation m_pictures;
    RunningLine m_line;
    std::unique_ptr<Clock::Timer> m_pictureTimer;
    std::unique_ptr<Clock::Timer> m_lineTimer;
    int m_ticksDue = 1; // line steps to run at the line timer's next event
    bool m_onScreen = true;
    int m_pictureLeft = 0; // of each timer's wait when it was stopped, in ms
    int m_lineLeft = 0;
    QString m_shownText;
    bool m_shownVisible = true;
};
