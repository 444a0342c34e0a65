#include "RunningLineBox.h"

#include "HandCursor.h"

#include <QMouseEvent>

const QColor RunningLineBox::kBackground(32, 46, 31);

RunningLineBox::RunningLineBox(QWidget *parent)
    : QLineEdit(parent)
{
    setObjectName(QStringLiteral("Text4"));
    setReadOnly(true);
    // No focus: no caret and no selection in a line that moves every 100 ms.
    setFocusPolicy(Qt::NoFocus);
    setFrame(false);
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
}

void RunningLineBox::showLine(const QString &text)
{
    setText(text);
    setCursorPosition(0);
}

// A click is a press and a release on the box; the mouse never selects text here.
void RunningLineBox::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void RunningLineBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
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
