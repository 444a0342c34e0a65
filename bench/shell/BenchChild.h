#pragma once

#include "Placeholders.h"
#include "ResourceStore.h"
#include "TestSettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWebEngineView>

#include <cstdio>
#include <functional>
#include <utility>

// What both windows of the benchmark share: the page they show and how they report.
// A child prints "shown" once its window is up with its view loaded, then one line
// "click <milliseconds>" per section click, and ends.
namespace BenchChild {

constexpr int kClicks = 8;
inline const QString kPage = QStringLiteral("earn.htm"); // section button 3

// The page as the program shows it with the settings of a copy without a block.
inline QString expandedPage()
{
    return expandPlaceholdersWithin(defaultProjectSettings(), ResourceStore::loadText(kPage).value_or(QString()))
        .value_or(QString());
}

inline void report(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

inline void reportClick(const QElapsedTimer &timer)
{
    std::printf("click %.3f\n", static_cast<double>(timer.nsecsElapsed()) / 1e6);
    std::fflush(stdout);
}

// Calls `then` once the web view's picture has been painted after now: a page counts as
// shown when it is on screen, not when it is loaded. The view draws through a widget
// inside it, made with its first page; a view that paints nothing new within a second is
// taken as painted then.
class PaintWatch final : public QObject {
public:
    static void afterNextPaint(QWebEngineView *view, std::function<void()> then)
    {
        new PaintWatch(view, std::move(then));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_done && watched->isWidgetType()
            && m_view->isAncestorOf(static_cast<QWidget *>(watched))) {
            m_done = true;
            // Once the paint is over and on its way to the screen.
            QTimer::singleShot(0, this, [this] { finish(true); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    PaintWatch(QWebEngineView *view, std::function<void()> then)
        : QObject(view)
        , m_view(view)
        , m_then(std::move(then))
    {
        QCoreApplication::instance()->installEventFilter(this);
        QTimer::singleShot(1000, this, [this] { finish(false); });
    }

    void finish(bool painted)
    {
        if (!m_then)
            return;
        if (!painted)
            report("unpainted");
        auto then = std::move(m_then);
        m_then = nullptr;
        deleteLater();
        then();
    }

    QWebEngineView *m_view;
    std::function<void()> m_then;
    bool m_done = false;
};

// Drives a child: the first view load after start-up reports "shown", every later one
// the click that caused it; then the button is clicked again, kClicks times in all.
class ClickLoop final {
public:
    explicit ClickLoop(std::function<void()> click)
        : m_click(std::move(click))
    {
    }

    // The load is over: the report comes once the view has painted it.
    void viewLoaded(QWebEngineView *view)
    {
        PaintWatch::afterNextPaint(view, [this] { viewPainted(); });
    }

private:
    void viewPainted()
    {
        if (!m_timer.isValid()) {
            report("shown");
        } else {
            reportClick(m_timer);
            if (++m_clicks == kClicks) {
                QCoreApplication::quit();
                return;
            }
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this] {
                m_timer.start();
                m_click();
            },
            Qt::QueuedConnection);
    }

    std::function<void()> m_click;
    QElapsedTimer m_timer;
    int m_clicks = 0;
};

} // namespace BenchChild
