/*
 * Builds a section-menu button from a SectionButton record. It places the button in twips at the
 * shared left edge, paints a raised face in the record's colour through a style sheet, and shows
 * the caption in a child label that wraps its words. setCaption stores the text, passes it to the
 * label and recomputes the label's font with fittingFont. fittingFont measures against the current
 * width() and height(), so the geometry has to be set before the first setCaption.
 */
#include "MenuButton.h"

#include "SectionButtons.h"
#include "Twips.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr qreal kCaptionPointSize = 8.25;
constexpr qreal kSmallestPointSize = 6.0;
// The same 2 px as the style-sheet border; the layout margins and the room in fittingFont both
// subtract it.
constexpr int kBorder = 2;
constexpr int kMargin = 1;

} // namespace

MenuButton::MenuButton(const SectionButton &button, QWidget *parent)
    : QPushButton(parent)
    , m_index(button.index)
    , m_colour(button.colour.red, button.colour.green, button.colour.blue)
{
    setObjectName(QStringLiteral("But%1").arg(button.index));
    // Every button shares the left edge SectionButtons::kLeft. For example, a width of 1500 twips
    // gives (1500 + 7) / 15 = 100 pixels.
    setGeometry(Twips::rect(SectionButtons::kLeft, button.top, button.width, button.height));
    setFocusPolicy(Qt::TabFocus);

    // The lighter colour goes on the top and left edges and the darker one on the right and
    // bottom, which gives the outset look. A press turns every edge dark and inset.
    const QColor light = m_colour.lighter(150);
    const QColor dark = m_colour.darker(160);
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 2px outset %2;"
                                 " border-right-color: %3; border-bottom-color: %3; padding: 0; }"
                                 "QPushButton:pressed { border-style: inset; border-color: %3; }"
                                 // Reached with the Tab key: a frame that cannot be missed.
                                 "QPushButton:focus { border: 2px solid black; }")
                      .arg(m_colour.name(), light.name(), dark.name()));

    m_label = new QLabel(this);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignCenter);
    // Clicks pass through the label to the button underneath.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_label->setStyleSheet(QStringLiteral("background: transparent; border: none; color: black;"));
    m_font = QFont(QStringLiteral("MS Sans Serif"));
    m_font.setStyleHint(QFont::SansSerif);
    m_font.setPointSizeF(kCaptionPointSize);
    // m_font is the template at the full caption size; fittingFont copies it and changes only the
    // size.
    m_font.setBold(button.bold);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(kBorder + kMargin, kBorder, kBorder + kMargin, kBorder);
    layout->addWidget(m_label);

    setCaption(button.caption);
}

void MenuButton::setCaption(const QString &caption)
{
    m_caption = caption;
    m_label->setText(caption);
    // m_caption is assigned first because fittingFont measures m_caption, not the label's text.
    m_label->setFont(fittingFont());
    setAccessibleName(caption);
}

// Where the caption font is wider than the one the menu was drawn for, a smaller size
// keeps every caption whole inside its button.
QFont MenuButton::fittingFont() const
{
    // A 100 x 40 button leaves 100 - 6 = 94 by 40 - 4 = 36 pixels for the text.
    const QRect room(0, 0, width() - 2 * (kBorder + kMargin), height() - 2 * kBorder);
    QFont font = m_font;
    // Tries ten sizes, from 8.25 down to 6.0. If none fits, the font keeps 6.0, the last size set.
    for (qreal size = kCaptionPointSize; size >= kSmallestPointSize; size -= 0.25) {
        font.setPointSizeF(size);
        const QRect needed = QFontMetrics(font).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, m_caption);
        if (needed.width() <= room.width() && needed.height() <= room.height())
            break;
    }
    return font;
}
