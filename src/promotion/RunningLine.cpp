#include "promotion/RunningLine.h"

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
    ++m_tmRecPausa;
    if (m_tmRecPausa == kGapTicks && m_RecActive == Phase::Idle)
        startNextLine();
    if (m_RecActive == Phase::ScrollIn)
        scrollIn();
    if (m_RecActive == Phase::Hold && m_tmRecPausa == kHoldTicks)
        m_RecActive = Phase::ScrollOut;
    if (m_RecActive == Phase::ScrollOut)
        scrollOut();
}

int RunningLine::ticksToNextChange() const
{
    // An empty list may be filled later (start-up does so after the timers run), so
    // every tick looks at it again.
    if (m_ads.isEmpty())
        return 1;
    if (m_RecActive == Phase::Idle && m_tmRecPausa < kGapTicks)
        return kGapTicks - m_tmRecPausa;
    if (m_RecActive == Phase::Hold && m_tmRecPausa < kHoldTicks)
        return kHoldTicks - m_tmRecPausa;
    return 1;
}

void RunningLine::startNextLine()
{
    ++m_AdIndex;
    if (m_AdIndex > m_ads.size())
        m_AdIndex = 1;
    m_visible = true;
    const QString &text = m_ads.at(m_AdIndex - 1).text;
    m_LenRecStr = static_cast<int>(text.size());
    m_RecSpace = kColumns;
    m_RecStr = QString(kColumns, QLatin1Char(' ')) + text;
    m_RecActive = Phase::ScrollIn;
}

void RunningLine::scrollIn()
{
    --m_RecSpace;
    m_RecStr.remove(0, 1);
    if (m_RecSpace == centringTarget(m_LenRecStr)) {
        m_RecActive = Phase::Hold;
        m_tmRecPausa = 0;
        m_RecSpace = 0;
    }
}

void RunningLine::scrollOut()
{
    m_RecStr.remove(0, 1);
    if (m_RecStr.isEmpty()) {
        m_RecActive = Phase::Idle;
        m_visible = false;
        m_tmRecPausa = 0;
    }
}

std::optional<QString> RunningLine::clickLink() const
{
    if (m_ads.isEmpty())
        return std::nullopt;
    QString link;
    if (m_AdIndex >= 1 && m_AdIndex <= m_ads.size())
        link = m_ads.at(m_AdIndex - 1).link;
    return QStringLiteral("http://") + link;
}
