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
// Drawings are no wider than this; a longer advertisement is drawn again from where it
// has got to once its drawing runs out.
constexpr int kMostWidth = 4096;
// Drawings are made this much wider than needed, so that the next text can mostly draw
// over them.
constexpr int kWidthStep = 256;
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
    const qsizetype blanks = std::find_if(text.cbegin(), text.cend(), [](QChar c) { return c != QLatin1Char(' '); })
                             - text.cbegin();

    // The box's own reckoning decides; where it differs from the one here, no picture.
    const QFontMetrics boxMetrics(look.font());
    const QList<int> heights = inkHeights(metrics, boxMetrics.height(), text);
    for (const qsizetype from : {qsizetype(0), std::min(blanks + 1, text.size())}) {
        if (std::max(boxMetrics.boundingRect(text.mid(from)).height(), boxMetrics.height()) != heights.at(from))
            return false;
    }

    const double advance = double(advance64) / 64.0;
    // The widest drawing: the most blanks in front, the advertisement, a column to spare.
    const int needed = int(std::ceil(kTextMargin + double(period + text.size() - blanks + 1) * advance));
    const int width = std::min(kMostWidth, (needed + kWidthStep - 1) / kWidthStep * kWidthStep);

    m_look = &look;
    m_text = text;
    m_leadingBlanks = int(blanks);
    m_inkHeights = heights;
    m_advance64 = advance64;
    m_period = int(period);
    m_periodPixels = int(period * advance64 / 64);
    m_phaseSize = QSize(width, look.height());
    m_drawn = QBitArray(int(period));
    // One image holds the drawings one under the other; it only grows, so the next text
    // draws over this one's.
    const qreal ratio = look.devicePixelRatioF();
    const QSize pixels = QSize(width, look.height() * int(kMostPhases)) * ratio;
    if (m_drawings.width() < pixels.width() || m_drawings.height() < pixels.height()
        || m_drawings.devicePixelRatio() != ratio) {
        m_drawings = QImage(pixels.expandedTo(m_drawings.size()), QImage::Format_RGB32);
        m_drawings.setDevicePixelRatio(ratio);
    }
    const QStringView advertisement = QStringView(text).mid(blanks);
    m_leftOverhangs = QBitArray(advertisement.size());
    m_firstRightOverhang = advertisement.size();
    for (qsizetype i = 0; i < advertisement.size(); ++i) {
        m_leftOverhangs.setBit(i, metrics.leftBearing(advertisement[i]) < 0);
        if (metrics.rightBearing(advertisement[i]) < 0)
            m_firstRightOverhang = std::min(m_firstRightOverhang, i);
    }
    return true;
}

int RunningLinePicture::phase(int phase) const
{
    const int top = phase * m_phaseSize.height();
    if (!m_drawn.testBit(phase)) {
        // Drawn when first needed, over what an earlier text left in the same place.
        const QSize box = m_look->size();
        m_look->resize(m_phaseSize);
        m_look->setText(QString(phase, QLatin1Char(' ')) + m_text.mid(m_leadingBlanks));
        m_look->setCursorPosition(0);
        QPainter painter(&m_drawings);
        painter.fillRect(QRect(QPoint(0, top), m_phaseSize), m_look->palette().color(QPalette::Base));
        m_look->render(&painter, QPoint(0, top), QRegion(), QWidget::DrawChildren);
        painter.end();
        m_look->resize(box);
        m_drawn.setBit(phase);
    }
    return top;
}

int RunningLinePicture::droppedFor(const QString &text, int boxWidth) const
{
    if (!m_look || text.size() > m_text.size())
        return -1;
    const int dropped = int(m_text.size() - text.size());
    if (QStringView(m_text).mid(dropped) != text)
        return -1;
    // Blanks in front add no ink: the tail's ink is that of what follows them (and blanks
    // alone show none, wherever the box would place them).
    const bool blanksOnly = m_leadingBlanks == m_text.size();
    if (!blanksOnly && m_inkHeights.at(dropped) != m_inkHeights.at(m_leadingBlanks))
        return -1;
    const int at = column(dropped);
    const bool drawnToTheEnd = m_phaseSize.width() < kMostWidth;
    if (!drawnToTheEnd && boxWidth - shiftOf(at) > m_phaseSize.width())
        return -1;
    return marginIsClear(at) ? dropped : -1;
}

bool RunningLinePicture::marginIsClear(int column) const
{
    if (column >= 0)
        return true; // nothing has gone: the box's margin shows what the drawing's shows
    // The first character left must put no ink before its place, and those gone none
    // beyond theirs: then the margin is blank and the rest is the drawing's.
    const qsizetype first = -qsizetype(column);
    const qsizetype length = m_text.size() - m_leadingBlanks;
    return first <= m_firstRightOverhang && (first >= length || !m_leftOverhangs.testBit(first));
}

void RunningLinePicture::draw(QPainter &painter, int dropped, const QRect &region) const
{
    const int at = column(dropped);
    const int top = phase(phaseOf(at));
    const qreal ratio = m_drawings.devicePixelRatio();
    const int shift = shiftOf(at);
    // What lies beyond the drawing on either side is background, and so is the margin
    // once characters have gone on the left.
    QRect shown(QPoint(shift, 0), m_phaseSize);
    if (at < 0)
        shown.setLeft(std::max(shown.left(), kTextMargin));
    const QRect drawn = region & shown;
    if (drawn != region)
        painter.fillRect(region, m_look->palette().color(QPalette::Base));
    if (drawn.isEmpty())
        return;
    const QRectF source(QPointF(drawn.x() - shift, drawn.y() + top) * ratio, QSizeF(drawn.size()) * ratio);
    painter.drawImage(QRectF(drawn), m_drawings, source);
}

QRect RunningLinePicture::inkRect(int dropped, int boxWidth, int boxHeight) const
{
    const double advance = double(m_advance64) / 64.0;
    const int at = column(dropped);
    const qsizetype length = m_text.size() - m_leadingBlanks;
    if (length == 0 || at + length <= 0)
        return {};
    // A column to spare on both sides, for glyphs that reach beyond their own.
    const int left = std::max(0, int(std::floor(kTextMargin + (at - 1) * advance)));
    const int right = std::min(boxWidth, int(std::ceil(kTextMargin + double(at + length + 1) * advance)));
    return right > left ? QRect(left, 0, right - left, boxHeight) : QRect();
}

void RunningLinePicture::clear()
{
    m_drawn.clear();
    m_look = nullptr;
    m_text.clear();
    m_leadingBlanks = 0;
    m_inkHeights.clear();
    m_advance64 = 0;
    m_period = 1;
    m_periodPixels = 0;
    m_phaseSize = QSize();
    m_leftOverhangs.clear();
    m_firstRightOverhang = 0;
}
