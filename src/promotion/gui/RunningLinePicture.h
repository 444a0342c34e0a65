#pragma once

#include <QImage>
#include <QList>
#include <QString>

class QFontMetricsF;
class QLineEdit;
class QPainter;
class QRect;

// The running line's text drawn once, so that a step of the line is a copy of pixels
// instead of a new text layout.
//
// The line moves by dropping its first character, so every text it shows is a tail of
// the text it started with. The picture holds that text as `look` (a one-line box with
// the running line's font, colours and height) draws it, and draws any tail of it as the
// box would draw the tail: shifted left by whole characters. A character is rarely a
// whole number of pixels wide, and the box puts each glyph at its exact place, so the
// picture keeps one drawing per fraction of a pixel the shift can leave (four for a
// character 16.25 px wide), each shifted by that fraction; a tail is then one of them
// moved by whole pixels.
//
// The box also places its text higher or lower by the height of the ink of the whole
// text, seen or not; a tail whose ink is of another height than its drawing's is not
// shown from the picture.
class RunningLinePicture final {
public:
    // Takes `text` to draw with `look`, whose size is the box's and which must outlive the
    // picture; false when no picture can stand in for the box (characters of uneven width,
    // an awkward width, a font the box does not lay out one character a column). `look`
    // is changed whenever the picture draws.
    bool build(QLineEdit &look, const QString &text);

    // How many characters `text` is short of the text drawn, when it is a tail of it
    // that the picture can show in a box `boxWidth` wide; -1 otherwise.
    int droppedFor(const QString &text, int boxWidth) const;

    // Paints `region` of the box showing the text with `dropped` characters gone (as
    // droppedFor() answered), at the painter's origin.
    void draw(QPainter &painter, int dropped, const QRect &region) const;

    // Where in the box the ink of the text with `dropped` characters gone may lie.
    QRect inkRect(int dropped, int boxWidth, int boxHeight) const;

    void clear();
    bool isEmpty() const { return m_phases.isEmpty(); }

private:
    // The ink's height of every tail of `text`, as the box reckons it for placing the text.
    // `least`: the font's own line height, below which the box counts no ink.
    static QList<int> inkHeights(const QFontMetricsF &metrics, int least, const QString &text);
    // The picture of a tail left of the box's edge leaves it in a band as wide as the box's
    // margin before the text; the picture stands in only where that band is empty.
    bool marginIsClear(int dropped) const;

    QString m_text;
    // The drawing that shows the text with `dropped` characters gone, moved by whole pixels.
    const QImage &phase(int dropped) const;

    QLineEdit *m_look = nullptr;
    QSize m_phaseSize;
    mutable QList<QImage> m_phases; // [k]: the text without its first k characters, once drawn
    QList<int> m_inkHeights;   // [d]: what the box takes for the ink's height of the text without d characters
    qint64 m_advance64 = 0;    // one character's width in 1/64 px
    int m_period = 1;          // characters after which the shift is whole pixels again
    int m_periodPixels = 0;    // their width
    int m_leadingBlanks = 0;   // of m_text
};
