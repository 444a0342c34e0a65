// The yardstick: the least a Qt WebEngine window needs to show the same page, with a
// button that sets it again. With --idle it shows the page and is left alone; with
// --idle-moving it also moves a line of text as large as the program's running line by one
// column every 100 ms, in the plainest way Qt offers (the text drawn once, each step a copy
// of its pixels into the whole box); with --idle-waking it wakes every 100 ms and draws
// nothing: what anything that moves ten times a second costs at the least. It
// draws through Qt Quick's software renderer, as the program does, so the two compare on
// the same footing.

#include "BenchChild.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>
#include <QWebEngineView>

#include <algorithm>

namespace {

// A running line in its plainest form: one picture of the text, shown a column further
// every 100 ms.
class MovingLine final : public QWidget {
public:
    explicit MovingLine(QWidget *parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        QFont font(QStringLiteral("Courier New"));
        font.setStyleHint(QFont::TypeWriter);
        font.setBold(true);
        font.setPointSizeF(20.25);
        const QString text = QString(41, QLatin1Char(' ')) + QStringLiteral("ЗАРАБОТАЙ В ИНТЕРНЕТЕ ВМЕСТЕ С НАМИ ")
                             + QString(41, QLatin1Char(' '));
        const QFontMetrics metrics(font);
        m_column = metrics.horizontalAdvance(QLatin1Char(' '));
        m_text = QImage(metrics.horizontalAdvance(text), 27, QImage::Format_RGB32);
        m_text.fill(QColor(32, 46, 31));
        QPainter painter(&m_text);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(m_text.rect(), Qt::AlignVCenter | Qt::AlignLeft, text);
        m_steps.setInterval(100);
        QObject::connect(&m_steps, &QTimer::timeout, this, [this] {
            m_offset = (m_offset + m_column) % std::max(1, m_text.width() - width());
            update();
        });
        m_steps.start();
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        painter.drawImage(event->rect(), m_text, event->rect().translated(m_offset, 0));
    }

private:
    QImage m_text;
    QTimer m_steps;
    int m_column = 16;
    int m_offset = 0;
};

} // namespace

int main(int argc, char **argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication app(argc, argv);
    const QString page = BenchChild::expandedPage();

    QWidget window;
    window.setFixedSize(825, 535);
    auto *button = new QPushButton(QStringLiteral("Заработать"), &window);
    button->setGeometry(5, 104, 89, 21);
    auto *view = new QWebEngineView(&window);
    view->setGeometry(104, 8, 713, 385);
    QObject::connect(button, &QPushButton::clicked, view, [view, &page] { view->setHtml(page); });

    BenchChild::ClickLoop loop([button] { button->click(); });
    const bool moving = QCoreApplication::arguments().contains(QStringLiteral("--idle-moving"));
    if (moving)
        (new MovingLine(&window))->setGeometry(146, 496, 668, 27); // where the program's line is
    QTimer wakeUps;
    if (QCoreApplication::arguments().contains(QStringLiteral("--idle-waking"))) {
        wakeUps.setInterval(100);
        QObject::connect(&wakeUps, &QTimer::timeout, &app, [] {});
        wakeUps.start();
    }
    if (moving || QCoreApplication::arguments().contains(QStringLiteral("--idle")) || wakeUps.isActive()) {
        view->setHtml(page);
    } else {
        QObject::connect(view, &QWebEngineView::loadFinished, &app, [&loop, view](bool) { loop.viewLoaded(view); });
        view->setHtml(QStringLiteral("<html><head></head><body></body></html>"));
    }
    window.show();
    return app.exec();
}
