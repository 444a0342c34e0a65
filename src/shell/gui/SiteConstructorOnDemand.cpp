#include "SiteConstructorOnDemand.h"

#include <QScreen>

#include <utility>

SiteConstructorOnDemand::SiteConstructorOnDemand(Factory create, const QWidget *beside)
    : m_create(std::move(create))
    , m_beside(beside)
{
}

// The window has no parent: it goes with the section menu that uses it.
SiteConstructorOnDemand::~SiteConstructorOnDemand()
{
    delete m_window;
}

void SiteConstructorOnDemand::discard()
{
    delete m_window;
}

void SiteConstructorOnDemand::show()
{
    if (!m_window) {
        m_window = m_create();
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        // Only a wish: on Wayland the compositor places windows and ignores it, and the
        // window is fine wherever it goes.
        if (m_beside) {
            const QScreen *screen = m_beside->screen();
            const QRect available = screen ? screen->availableGeometry() : QRect();
            m_window->move(placeBeside(m_beside->frameGeometry(), m_window->frameGeometry().size(), available));
        }
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow(); // refused on Wayland: the compositor decides what is active
}

QPoint SiteConstructorOnDemand::placeBeside(const QRect &mainFrame, const QSize &size, const QRect &screen)
{
    QPoint place(mainFrame.right() + 1, mainFrame.top());
    if (screen.isEmpty())
        return place;
    place.setX(qMax(screen.left(), qMin(place.x(), screen.right() + 1 - size.width())));
    place.setY(qMax(screen.top(), qMin(place.y(), screen.bottom() + 1 - size.height())));
    return place;
}
