#include "RunningLineBox.h"

#include "HandCursor.h"

#include <QMouseEvent>
#include <QPainter>

const QColor RunningLineBox::kBackground(32, 46, 31);

RunningLineBox::RunningLineBox(QWidget *parent)
    : QWidget(parent)
    , m_look(std::make_unique<QLineEdit>())
{
    setObjectName(QStringLiteral("Text4"));
    // No focus: no caret and no key reaches a line that moves every 100 ms.
    setFocusPolicy(Qt::NoFocus);
    // The box fills itself with its background: a new step repaints the box alone,
    // not the strip behind it first.
    setAttribute(Qt::WA_OpaquePaintEvent);

    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setBold(true);
    font.setPointSizeF(20.25);
    setFont(font);

    QPalette colours = palette();
    colours.setColor(QPalette::Base, kBackground);
    colours.setColor(QPalette::Text, Qt::white);
    setPalette(colours);
    setCursor(handCursor());

    m_look->setReadOnly(true);
    m_look->setFrame(false);
    m_look->setFocusPolicy(Qt::NoFocus);
    redraw();
}

RunningLineBox::~RunningLineBox() = default;

void RunningLineBox::showLine(const QString &text)
{
    if (text == m_text)
        return;
    const QRect before = shownInk();
    m_text = text;
    m_dropped = m_picture.droppedFor(m_text, width());
    if (m_dropped < 0 && m_picture.build(*m_look, m_text))
        m_dropped = m_picture.droppedFor(m_text, width());
    update(before | shownInk());
}

QRect RunningLineBox::shownInk() const
{
    return m_dropped >= 0 ? m_picture.inkRect(m_dropped, width(), height()) : rect();
}

void RunningLineBox::redraw()
{
    m_look->setFont(font());
    m_look->setPalette(palette());
    m_look->resize(size());
    m_picture.clear();
    m_dropped = m_picture.build(*m_look, m_text) ? m_picture.droppedFor(m_text, width()) : -1;
    update();
}

void RunningLineBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (m_dropped >= 0) {
        for (const QRect &part : event->region())
            m_picture.draw(painter, m_dropped, part);
        return;
    }
    // A text no picture stands in for: laid out and drawn as it is.
    painter.fillRect(event->rect(), kBackground);
    m_look->resize(size());
    m_look->setText(m_text);
    m_look->setCursorPosition(0);
    m_look->render(&painter, QPoint(), event->region(), QWidget::DrawChildren);
}

void RunningLineBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    redraw();
}

void RunningLineBox::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange
        || event->type() == QEvent::StyleChange)
        redraw();
}

// A click is a press and a release on the box.
void RunningLineBox::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void RunningLineBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

void RunningLineBox::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void RunningLineBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is a click of its own.
    mousePressEvent(event);
}
