#include "RunningLine.h"

RunningLine::RunningLine(const AdList &ads)
    : m_ads(ads)
{
}

int RunningLine::centringTarget(int length)
{
    // Rounded towards minus infinity, also for lines longer than the box: a line of
    // 45 characters stands with its first two characters gone, not one.
    const int spare = kColumns - length;
    return spare >= 0 ? spare / 2 : -((-spare + 1) / 2);
}

void RunningLine::tick()
{
    if (m_ads.isEmpty())
        return;

    // The steps run in this order within one event; each sees what the previous did,
    // so a line drops its first character in the event it starts, and the hold ends
    // with the first step of scrolling out.
    ++m_pauseTicks;
    if (m_pauseTicks == kGapTicks && m_phase == Phase::Idle)
        startNextLine();
    if (m_phase == Phase::ScrollIn)
        scrollIn();
    if (m_phase == Phase::Hold && m_pauseTicks == kHoldTicks)
        m_phase = Phase::ScrollOut;
    if (m_phase == Phase::ScrollOut)
        scrollOut();
}

int RunningLine::ticksToNextChange() const
{
    // An empty list may be filled later (start-up does so after the timers run), so
    // every tick looks at it again.
    if (m_ads.isEmpty())
        return 1;
    if (m_phase == Phase::Idle && m_pauseTicks < kGapTicks)
        return kGapTicks - m_pauseTicks;
    if (m_phase == Phase::Hold && m_pauseTicks < kHoldTicks)
        return kHoldTicks - m_pauseTicks;
    return 1;
}

void RunningLine::startNextLine()
{
    ++m_entryIndex;
    if (m_entryIndex > m_ads.size())
        m_entryIndex = 1;
    m_visible = true;
    const QString &text = m_ads.at(m_entryIndex - 1).text;
    m_textLength = static_cast<int>(text.size());
    m_leadingBlanks = kColumns;
    m_text = QString(kColumns, QLatin1Char(' ')) + text;
    m_phase = Phase::ScrollIn;
}

void RunningLine::scrollIn()
{
    --m_leadingBlanks;
    m_text.remove(0, 1);
    if (m_leadingBlanks == centringTarget(m_textLength)) {
        m_phase = Phase::Hold;
        m_pauseTicks = 0;
        m_leadingBlanks = 0;
    }
}

void RunningLine::scrollOut()
{
    m_text.remove(0, 1);
    if (m_text.isEmpty()) {
        m_phase = Phase::Idle;
        m_visible = false;
        m_pauseTicks = 0;
    }
}

std::optional<QString> RunningLine::clickLink() const
{
    if (m_ads.isEmpty())
        return std::nullopt;
    QString link;
    if (m_entryIndex >= 1 && m_entryIndex <= m_ads.size())
        link = m_ads.at(m_entryIndex - 1).link;
    return QStringLiteral("http://") + link;
}
