#include "SplashWindow.h"

#include "Twips.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QProgressBar>
#include <QScreen>

namespace {

// Frame1: a click on its free area (not on a picture, label or the bar) closes the window.
class SplashFrame final : public QFrame {
public:
    explicit SplashFrame(QWidget *window)
        : QFrame(window)
        , m_window(window)
    {
    }

protected:
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        const QPoint at = event->position().toPoint();
        if (event->button() == Qt::LeftButton && rect().contains(at) && !childAt(at))
            m_window->close();
    }

private:
    QWidget *m_window;
};

// Labels and the picture keep their clicks to themselves, as they do on the frame.
void keepClicks(QWidget *widget)
{
    widget->setAttribute(Qt::WA_NoMousePropagation);
}

QLabel *whiteLabel(QWidget *parent, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    keepClicks(label);
    return label;
}

// The largest bold Tahoma in which `text` fits into `box`.
QFont largestFittingFont(const QString &text, const QSize &box)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setBold(true);
    for (int size = 72; size > 8; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        if (metrics.horizontalAdvance(text) <= box.width() && metrics.height() <= box.height())
            break;
    }
    return font;
}

} // namespace

SplashWindow::SplashWindow(QWidget *parent)
    : QFrame(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Ларитон"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setFixedSize(Twips::toPixels(7380), Twips::toPixels(4245));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    auto *frame = new SplashFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(Twips::rect(120, 60, 7080, 4050));
    frame->setAutoFillBackground(true);
    frame->setPalette(palette);

    m_bar = new QProgressBar(frame);
    m_bar->setObjectName(QStringLiteral("ProgressBar1"));
    m_bar->setGeometry(Twips::rect(480, 240, 6015, 495));
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);
    keepClicks(m_bar);

    auto *logo = whiteLabel(frame, QString(), Twips::rect(120, 1200, 2295, 2025));
    logo->setObjectName(QStringLiteral("imgLogo"));
    // The picture is shown at its own size, never shrunk: the box grows to fit it.
    const QPixmap picture(logoPath());
    if (!picture.isNull()) {
        logo->setPixmap(picture);
        logo->resize(picture.size());
    }

    // "Ларитон" fills its label; "Проект" sits over its top, so the name keeps to the rest.
    const QRect nameBox = Twips::rect(3120, 960, 3255, 2295);
    auto *name = whiteLabel(frame, QStringLiteral("Ларитон"), nameBox);
    name->setObjectName(QStringLiteral("Label1"));
    name->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    name->setFont(largestFittingFont(name->text(), {nameBox.width(), nameBox.height() - Twips::toPixels(495)}));

    auto *project = whiteLabel(frame, QStringLiteral("Проект"), Twips::rect(3240, 960, 3015, 495));
    project->setObjectName(QStringLiteral("Label2"));
    QFont projectFont(QStringLiteral("Tahoma"));
    projectFont.setPointSizeF(20.25);
    projectFont.setBold(true);
    projectFont.setUnderline(true);
    project->setFont(projectFont);
    project->raise();

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void SplashWindow::setProgress(int value)
{
    // A large program reports 100 and more thousands of times: only a change is drawn.
    const int shown = qBound(0, value, 100);
    if (shown == m_bar->value())
        return;
    // The bar would draw itself at once, at every value; it is drawn the next time the
    // window system gets its turn instead, with the value it has then.
    m_bar->setUpdatesEnabled(false);
    m_bar->setValue(shown);
    m_bar->setUpdatesEnabled(true);
}

int SplashWindow::progress() const
{
    return m_bar->value();
}

void SplashWindow::keyPressEvent(QKeyEvent *event)
{
    if (!event->text().isEmpty())
        close();
    else
        QFrame::keyPressEvent(event);
}
