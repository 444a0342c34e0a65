#pragma once

#include <QBitArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

class QFontMetricsF;
class QLineEdit;
class QPainter;
class QRect;

// The running line's text drawn once, so that a step of the line is a copy of pixels
// instead of a new text layout.
//
// The line moves by dropping its first character, so every text it shows is a tail of
// the text it started with: blanks, then the advertisement, which slides left one column
// a step. The picture holds the advertisement as `look` (a one-line box with the running
// line's font, colours and height) draws it, and shows any tail as the box would draw
// the tail. A column is rarely a whole number of pixels wide, and the box puts each glyph
// at its exact place, so the picture keeps one drawing per fraction of a pixel a column
// can leave (sixteen for a column of 16.1875 px), each with as many blanks in front; a
// tail is one of them moved by whole pixels.
//
// The box also places its text higher or lower by the height of the ink of the whole
// text, seen or not; a tail whose ink is of another height than its drawing's is not
// shown from the picture. Nor is one whose glyphs gone on the left would still show in
// the box's margin, or whose first glyph reaches into it: the box shows neither.
class RunningLinePicture final {
public:
    // Takes `text` to draw with `look`, whose size is the box's and which must outlive the
    // picture; false when no picture can stand in for the box (characters of uneven width,
    // an awkward width, a font the box does not lay out one character a column). `look`
    // is changed whenever the picture draws.
    bool build(QLineEdit &look, const QString &text);

    // How many characters `text` is short of the text taken, when it is a tail of it that
    // the picture can show in a box `boxWidth` wide; -1 otherwise.
    int droppedFor(const QString &text, int boxWidth) const;

    // Paints `region` of the box showing the text with `dropped` characters gone (as
    // droppedFor() answered), at the painter's origin.
    void draw(QPainter &painter, int dropped, const QRect &region) const;

    // Where in the box the ink of the text with `dropped` characters gone may lie.
    QRect inkRect(int dropped, int boxWidth, int boxHeight) const;

    void clear();
    bool isEmpty() const { return m_look == nullptr; }

private:
    // The ink's height of every tail of `text`, as the box reckons it for placing the text.
    // `least`: the font's own line height, below which the box counts no ink.
    static QList<int> inkHeights(const QFontMetricsF &metrics, int least, const QString &text);

    // Where the advertisement starts, in columns from the box's text margin (negative:
    // that many of its characters have gone on the left).
    int column(int dropped) const { return m_leadingBlanks - dropped; }
    int phaseOf(int column) const { return ((column % m_period) + m_period) % m_period; }
    // Whole pixels the drawing of phaseOf(column) moves right to show the advertisement there.
    int shiftOf(int column) const { return (column - phaseOf(column)) / m_period * m_periodPixels; }
    // Where in m_drawings the drawing of the advertisement behind `phase` blanks begins
    // (its top), drawn when first needed.
    int phase(int phase) const;
    // Whether the box's margin is blank with the advertisement at `column`, as the
    // picture draws it once characters have gone on the left.
    bool marginIsClear(int column) const;

    QLineEdit *m_look = nullptr;
    QString m_text;
    int m_leadingBlanks = 0; // of m_text: the advertisement is what follows them
    QList<int> m_inkHeights; // [d]: the box's height of the ink of m_text without d characters
    qint64 m_advance64 = 0;  // one column in 1/64 px
    int m_period = 1;        // columns after which a shift is whole pixels again
    int m_periodPixels = 0;  // their width
    QSize m_phaseSize;
    QBitArray m_leftOverhangs;          // [i]: the advertisement's character i inks before its place
    qsizetype m_firstRightOverhang = 0; // the first character inking beyond its place
    mutable QImage m_drawings;          // [k]: the advertisement behind k blanks, one under the other
    mutable QBitArray m_drawn;          // [k]: drawn for this text
};
