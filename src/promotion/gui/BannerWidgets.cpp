#include "BannerWidgets.h"

#include "HandCursor.h"
#include "RunningLineBox.h"

#include <QMouseEvent>

BannerWidgets::BannerWidgets(const std::array<QWidget *, 3> &pictures, RunningLineBox *line, QObject *parent)
    : QObject(parent)
    , m_line(line)
    , m_lineObject(line)
{
    const QCursor hand = handCursor();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        m_pictures[i] = pictures[i];
        pictures[i]->setCursor(hand);
        pictures[i]->installEventFilter(this);
    }
    connect(line, &RunningLineBox::clicked, this, &BannerWidgets::lineClicked);
    // The window exists once the line is first shown.
    line->installEventFilter(this);
}

void BannerWidgets::watchWindow()
{
    QWindow *window = m_line ? m_line->window()->windowHandle() : nullptr;
    if (!window || window == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    m_window->installEventFilter(this);
}

void BannerWidgets::showPicture(int n)
{
    if (n < 0 || n >= static_cast<int>(m_pictures.size()))
        return;
    // The new picture first, so the place never flashes empty.
    if (m_pictures[static_cast<std::size_t>(n)])
        m_pictures[static_cast<std::size_t>(n)]->setVisible(true);
    for (int i = 0; i < static_cast<int>(m_pictures.size()); ++i) {
        if (i != n && m_pictures[static_cast<std::size_t>(i)])
            m_pictures[static_cast<std::size_t>(i)]->setVisible(false);
    }
}

void BannerWidgets::setLineText(const QString &text)
{
    if (m_line)
        m_line->showLine(text);
}

void BannerWidgets::setLineVisible(bool visible)
{
    if (m_line)
        m_line->setVisible(visible);
}

int BannerWidgets::indexOf(const QObject *watched) const
{
    for (int i = 0; i < static_cast<int>(m_pictures.size()); ++i) {
        if (m_pictures[static_cast<std::size_t>(i)] == watched)
            return i;
    }
    return -1;
}

bool BannerWidgets::eventFilter(QObject *watched, QEvent *event)
{
    // The type first: the line's own events reach here while it is being destroyed, when it
    // is no longer a RunningLineBox to compare with.
    if (event->type() == QEvent::Show && watched == m_lineObject) {
        watchWindow();
        return QObject::eventFilter(watched, event);
    }
    // Qt tells a window it is exposed when it is mapped and drawn, and not exposed when it is
    // minimised or hidden (the window system unmaps it).
    if (event->type() == QEvent::Expose && m_window && watched == m_window.data()) {
        if (m_window->isExposed() != m_exposed) {
            m_exposed = m_window->isExposed();
            emit onScreenChanged(m_exposed);
        }
        return QObject::eventFilter(watched, event);
    }
    // A click is a left press and release on the same picture.
    const int index = indexOf(watched);
    if (index < 0)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        m_pressed = mouse->button() == Qt::LeftButton ? watched : nullptr;
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const bool click = m_pressed == watched && mouse->button() == Qt::LeftButton
                           && static_cast<QWidget *>(watched)->rect().contains(mouse->position().toPoint());
        m_pressed = nullptr;
        if (click)
            emit pictureClicked(index);
    }
    return QObject::eventFilter(watched, event);
}
