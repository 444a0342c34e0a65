#include "RunningLinePicture.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// A frameless one-line box starts its text this far in from its left edge.
constexpr int kTextMargin = 2;
// Pictures wider than the box by more than this are not kept: a longer text is drawn again
// from where it has got to once its picture runs out.
constexpr int kMostExtraWidth = 2048;
// Shifts that need more drawings than this are drawn directly instead.
constexpr int kMostPhases = 16;

// Every character one column wide: no pairs of code units, no marks on the character
// before, and the whole text as wide as its characters side by side.
bool isOneCharacterAColumn(const QFontMetricsF &metrics, const QString &text, qint64 advance64)
{
    for (const QChar c : text) {
        if (c.isSurrogate() || c.isMark() || c.category() == QChar::Other_Control)
            return false;
    }
    return qRound64(metrics.horizontalAdvance(text) * 64) == advance64 * text.size();
}

} // namespace

QList<int> RunningLinePicture::inkHeights(const QFontMetricsF &metrics, int least, const QString &text)
{
    // From the end: the font's line, widened by any glyph from each character on that
    // reaches beyond it, as the box's font metrics unite them.
    QList<int> heights(text.size() + 1);
    double top = -metrics.ascent();
    double bottom = metrics.descent();
    heights[text.size()] = least;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const QRectF ink = metrics.boundingRect(text.at(i));
        top = std::min(top, ink.top());
        bottom = std::max(bottom, ink.bottom());
        heights[i] = std::max(int(std::lround(bottom - top)), least);
    }
    return heights;
}

bool RunningLinePicture::build(QLineEdit &look, const QString &text)
{
    clear();
    const QFontMetricsF metrics(look.font());
    const qint64 advance64 = qRound64(metrics.horizontalAdvance(QLatin1Char(' ')) * 64);
    if (advance64 <= 0 || !isOneCharacterAColumn(metrics, text, advance64))
        return false;
    const qint64 period = 64 / std::gcd(advance64, qint64(64));
    if (period > kMostPhases)
        return false;

    // The box's own reckoning decides; where it differs from the one here, no picture.
    const QFontMetrics boxMetrics(look.font());
    const QList<int> heights = inkHeights(metrics, boxMetrics.height(), text);
    for (const qsizetype from : {qsizetype(0), std::min<qsizetype>(period - 1, text.size())}) {
        if (std::max(boxMetrics.boundingRect(text.mid(from)).height(), boxMetrics.height()) != heights.at(from))
            return false;
    }

    const QSize box = look.size();
    const double advance = double(advance64) / 64.0;
    const int textWidth = int(std::ceil(kTextMargin + double(text.size() + 1) * advance));
    m_phaseSize = QSize(std::min(textWidth, kMostExtraWidth) + box.width(), box.height());
    m_phases = QList<QImage>(period);
    m_look = &look;
    m_text = text;
    m_inkHeights = heights;
    m_advance64 = advance64;
    m_period = int(period);
    m_periodPixels = int(period * advance64 / 64);
    m_leadingBlanks = int(std::find_if(text.cbegin(), text.cend(), [](QChar c) { return c != QLatin1Char(' '); })
                          - text.cbegin());
    return true;
}

int RunningLinePicture::droppedFor(const QString &text, int boxWidth) const
{
    if (m_phases.isEmpty() || text.size() > m_text.size())
        return -1;
    const int dropped = int(m_text.size() - text.size());
    if (QStringView(m_text).mid(dropped) != text)
        return -1;
    const int shift = (dropped / m_period) * m_periodPixels;
    if (shift + boxWidth > m_phaseSize.width())
        return -1;
    if (m_inkHeights.at(dropped) != m_inkHeights.at(dropped % m_period))
        return -1;
    return marginIsClear(dropped) ? dropped : -1;
}

const QImage &RunningLinePicture::phase(int dropped) const
{
    QImage &picture = m_phases[dropped % m_period];
    if (picture.isNull()) {
        // Drawn when first needed: a short line that stands still needs few of them.
        const QSize box = m_look->size();
        const qreal ratio = m_look->devicePixelRatioF();
        m_look->resize(m_phaseSize);
        m_look->setText(m_text.mid(dropped % m_period));
        m_look->setCursorPosition(0);
        picture = QImage(m_phaseSize * ratio, QImage::Format_RGB32);
        picture.setDevicePixelRatio(ratio);
        picture.fill(m_look->palette().color(QPalette::Base));
        m_look->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
        m_look->resize(box);
    }
    return picture;
}

bool RunningLinePicture::marginIsClear(int dropped) const
{
    const int shift = (dropped / m_period) * m_periodPixels;
    if (shift == 0)
        return true; // the drawing of exactly this text
    const QImage &phase = this->phase(dropped);
    const qreal ratio = phase.devicePixelRatio();
    const QRgb background = phase.pixel(0, 0);
    const int from = int(shift * ratio);
    const int to = int((shift + kTextMargin) * ratio);
    for (int y = 0; y < phase.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(phase.constScanLine(y));
        if (std::any_of(line + from, line + to, [background](QRgb p) { return p != background; }))
            return false;
    }
    return true;
}

void RunningLinePicture::draw(QPainter &painter, int dropped, const QRect &region) const
{
    const QImage &phase = this->phase(dropped);
    const qreal ratio = phase.devicePixelRatio();
    const int shift = (dropped / m_period) * m_periodPixels;
    const QRectF source(QPointF(region.x() + shift, region.y()) * ratio, QSizeF(region.size()) * ratio);
    painter.drawImage(QRectF(region), phase, source);
}

QRect RunningLinePicture::inkRect(int dropped, int boxWidth, int boxHeight) const
{
    const double advance = double(m_advance64) / 64.0;
    const qsizetype length = m_text.size() - dropped;
    const int blanks = std::max(0, m_leadingBlanks - dropped);
    if (blanks >= length)
        return {};
    // A column to spare on both sides, for glyphs that reach beyond their own.
    const int left = std::max(0, int(std::floor(kTextMargin + (blanks - 1) * advance)));
    const int right = std::min(boxWidth, int(std::ceil(kTextMargin + double(length + 1) * advance)));
    return right > left ? QRect(left, 0, right - left, boxHeight) : QRect();
}

void RunningLinePicture::clear()
{
    m_text.clear();
    m_phases.clear();
    m_look = nullptr;
    m_inkHeights.clear();
    m_advance64 = 0;
    m_period = 1;
    m_periodPixels = 0;
    m_leadingBlanks = 0;
}
