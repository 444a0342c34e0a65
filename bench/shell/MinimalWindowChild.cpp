// The yardstick: the least a Qt WebEngine window needs to show the same page, with a
// button that sets it again. With --idle it shows the page and is left alone. It draws
// through Qt Quick's software renderer, as the program does, so the two compare on the
// same footing.

#include "BenchChild.h"

#include <QApplication>
#include <QPushButton>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QWebEngineView>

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
    if (QCoreApplication::arguments().contains(QStringLiteral("--idle"))) {
        view->setHtml(page);
    } else {
        QObject::connect(view, &QWebEngineView::loadFinished, &app, [&loop, view](bool) { loop.viewLoaded(view); });
        view->setHtml(QStringLiteral("<html><head></head><body></body></html>"));
    }
    window.show();
    return app.exec();
}
