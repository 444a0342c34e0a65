/*
 * Drives the banner through two clock timers: the picture timer calls rotatePicture, and the line
 * timer calls lineTimerEvent, which runs the due RunningLine steps. The controller caches the text
 * and visibility it last gave the view and only touches the view on a change. setOnScreen stops
 * both timers and keeps what was left of each wait; they restart with that remainder, and each
 * one's next event puts its regular interval back. Clicks become links that the opener opens.
 */
#include "BannerController.h"

#include "QtClock.h"

#include <algorithm>

BannerController::BannerController(BannerView &view, const AdList &ads, const ProjectSettings &settings,
                                   LinkOpener &opener, QObject *parent)
    : BannerController(view, ads, settings, opener, QtClock::instance(), parent)
{
}

BannerController::BannerController(BannerView &view, const AdList &ads, const ProjectSettings &settings,
                                   LinkOpener &opener, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_view(view)
    , m_settings(settings)
    , m_opener(opener)
    , m_line(ads)
    , m_pictureTimer(clock.makeTimer([this] { rotatePicture(); }))
    , m_lineTimer(clock.makeTimer([this] { lineTimerEvent(); }))
{
    // The view starts with the cached empty text and visible state, so showLine's comparisons
    // match what the view really holds.
    m_view.setLineText(m_shownText);
    m_view.setLineVisible(m_shownVisible);

    m_pictureTimer->setInterval(kPictureInterval);
    m_lineTimer->setInterval(kLineInterval);
    m_pictureTimer->start();
    m_lineTimer->start();
}

void BannerController::startRotation(int firstPicture)
{
    // Out-of-range values fall back to picture 0; for example, 3 or -1 start with 0.
    m_pictures.picture = (firstPicture >= 0 && firstPicture < PictureRotation::kPictureCount) ? firstPicture : 0;
    m_pictures.rotating = true;
    m_view.showPicture(m_pictures.picture);
}

void BannerController::setOnScreen(bool onScreen)
{
    if (onScreen == m_onScreen)
        return;
    m_onScreen = onScreen;
    if (!onScreen) {
        // A negative remaining time counts as 0, so the resumed timer fires at once.
        m_pictureLeft = std::max(0, m_pictureTimer->remainingTime());
        m_lineLeft = std::max(0, m_lineTimer->remainingTime());
        m_pictureTimer->stop();
        m_lineTimer->stop();
        return;
    }
    // The rest of the wait first; each event puts its timer's own interval back.
    m_pictureTimer->setInterval(m_pictureLeft);
    m_pictureTimer->start();
    m_lineTimer->setInterval(m_lineLeft);
    m_lineTimer->start();
}

void BannerController::rotatePicture()
{
    // This is needed only after a resume, when the interval was the shortened remainder.
    if (m_pictureTimer->interval() != kPictureInterval)
        m_pictureTimer->setInterval(kPictureInterval);
    if (const auto picture = m_pictures.tick())
        m_view.showPicture(*picture);
}

void BannerController::stepRunningLine()
{
    m_line.tick();
    showLine();
}

void BannerController::lineTimerEvent()
{
    // m_ticksDue is the count set at the previous event, so after a resume the ticks slept through
    // still run. For example, with an idle line at pause 0, ticksToNextChange gives 30, the
    // interval becomes 3000 ms, and 30 steps run at the next event, the last of which starts the
    // line.
    for (int i = 0; i < m_ticksDue; ++i)
        stepRunningLine();
    m_ticksDue = m_line.ticksToNextChange();
    if (m_lineTimer->interval() != kLineInterval * m_ticksDue)
        m_lineTimer->setInterval(kLineInterval * m_ticksDue); // counted from now
}

void BannerController::showLine()
{
    // Shown before hidden: the box ends a line empty, as it was before the first.
    if (m_line.text() != m_shownText) {
        m_shownText = m_line.text();
        m_view.setLineText(m_shownText);
    }
    if (m_line.isVisible() != m_shownVisible) {
        m_shownVisible = m_line.isVisible();
        m_view.setLineVisible(m_shownVisible);
    }
}

void BannerController::pictureClicked(int index)
{
    // For an index that is no picture, pictureLink gives nothing and nothing opens.
    if (const auto link = pictureLink(index, m_settings))
        m_opener.shellOpen(*link);
}

void BannerController::lineClicked()
{
    // With no ads, clickLink gives nothing and nothing opens.
    if (const auto link = m_line.clickLink())
        m_opener.shellOpen(*link);
}
