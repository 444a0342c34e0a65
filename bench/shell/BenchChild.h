#pragma once

#include "Placeholders.h"
#include "ResourceStore.h"
#include "TestSettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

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

// Drives a child: the first view load after start-up reports "shown", every later one
// the click that caused it; then the button is clicked again, kClicks times in all.
class ClickLoop final {
public:
    explicit ClickLoop(std::function<void()> click) : m_click(std::move(click)) {}

    void viewLoaded()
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
            QCoreApplication::instance(), [this] { m_timer.start(); m_click(); }, Qt::QueuedConnection);
    }

private:
    std::function<void()> m_click;
    QElapsedTimer m_timer;
    int m_clicks = 0;
};

} // namespace BenchChild
