// The site constructor beside a minimal Qt WebEngine view showing the same page, in one
// process and one run, medians of each:
//  - a keystroke in the heading box to the first frame with the new heading in the preview,
//    against one runJavaScript that sets the same element's text (both: the time of the
//    animation frame after the change, taken in the page on the same clock);
//  - a heading size chosen to the rebuilt preview shown with every edit back, against the
//    minimal view's setHtml of the same page;
//  - button 7 of the main window to the constructor shown with its preview and help loaded,
//    against a new minimal view showing the same page.
//
// Usage: bench_site_preview [rounds, default 20]   (needs a display, or runs offscreen)

#include "ResourceStore.h"
#include "PageView.h"
#include "MainWindow.h"
#include "MenuButton.h"
#include "ProgramData.h"
#include "SiteConstructorOnDemand.h"
#include "SiteWindow.h"
#include "KeyTyping.h"
#include "PageViewDriver.h"
#include "RecordingLinkOpener.h"
#include "RecordingNotifier.h"
#include "TestSettings.h"
#include "WebEngineTestMain.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QWebEngineView>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double timed(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Checks after every batch of events (QTest::qWaitFor may go on handling events for long
// before it looks again, while a web view keeps posting them).
bool waitFor(const std::function<bool()> &done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > 30000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

QString headingIn(QWebEngineView *view)
{
    return PageViewDriver::evaluate(view, QStringLiteral("document.getElementById('Nazva').textContent")).toString();
}

double nowMs()
{
    using namespace std::chrono;
    return double(duration_cast<microseconds>(system_clock::now().time_since_epoch()).count()) / 1000.0;
}

// The page notes, on the wall clock, the animation frame that follows each change of the heading.
void watchHeading(QWebEngineView *view)
{
    PageViewDriver::evaluate(view, QStringLiteral(
        "(function () { var e = document.getElementById('Nazva'); window.benchFrameAt = 0;"
        " new MutationObserver(function () { requestAnimationFrame(function () {"
        " window.benchFrameAt = performance.timeOrigin + performance.now(); }); })"
        ".observe(e, {childList: true, characterData: true, subtree: true}); })()"));
}

// From `start` to the frame after the heading became `expected`.
double frameLatency(QWebEngineView *view, double start, const QString &expected)
{
    waitFor([&] { return headingIn(view) == expected; });
    double frame = 0;
    waitFor([&] {
        frame = PageViewDriver::evaluate(view, QStringLiteral("window.benchFrameAt")).toDouble();
        return frame >= start;
    });
    return frame - start;
}

void report(const char *what, int rounds, double program, double minimal, double goal)
{
    std::printf("%s (median of %d): constructor %.1f ms   minimal view %.1f ms   ratio %.2f (goal: at most %.1f)\n",
                what, rounds, program, minimal, minimal > 0 ? program / minimal : 0.0, goal);
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir scratch;
    prepareWebEngineTestEnvironment(scratch);
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(3, QByteArray(argv[1]).toInt()) : 20;

    QTemporaryDir folder;
    ProgramData data;
    data.settings = defaultProjectSettings();
    RecordingLinkOpener opener;
    RecordingNotifier notifier;
    MainWindow mainWindow(data, opener, notifier, ResourceStore::load, WorkingFolder(folder.path()));
    SiteConstructorOnDemand site(
        [&] { return new SiteWindow(data.settings, notifier, mainWindow.currentPageFile(), WorkingFolder(folder.path())); },
        &mainWindow);
    mainWindow.setSiteConstructor(&site);
    mainWindow.show();
    if (!QTest::qWaitForWindowExposed(&mainWindow))
        return 1;
    auto window = [&] { return qobject_cast<SiteWindow *>(site.window()); };
    auto openConstructor = [&] {
        QTest::mouseClick(mainWindow.sectionButton(7), Qt::LeftButton);
        waitFor([&] { return window() && window()->preview().isDocumentShown() && window()->help().isDocumentShown(); });
    };

    // The page both sides show: the constructor's preview as it opens.
    openConstructor();
    const QString page = window()->preview().document().toHtml();
    const QUrl base(QStringLiteral("lariton://page/"));

    // Button 7 to the constructor shown, against a new minimal view.
    QList<double> opening, minimalOpening;
    for (int round = 0; round < rounds; ++round) {
        QPointer<SiteWindow> old = window();
        old->close();
        waitFor([&] { return old.isNull(); });
        opening << timed(openConstructor);
        minimalOpening << timed([&] {
            auto view = std::make_unique<QWebEngineView>();
            view->resize(825, 369);
            bool loaded = false;
            QObject::connect(view.get(), &QWebEngineView::loadFinished, [&] { loaded = true; });
            view->setHtml(page, base);
            view->show();
            waitFor([&] { return loaded; });
        });
    }

    QWebEngineView minimal;
    minimal.resize(825, 369);
    minimal.show();
    bool minimalLoaded = false;
    QObject::connect(&minimal, &QWebEngineView::loadFinished, [&] { minimalLoaded = true; });
    minimal.setHtml(page, base);
    waitFor([&] { return minimalLoaded; });

    // A keystroke in the heading box, against one script setting the text.
    SiteWindow *constructor = window();
    QWebEngineView *preview = constructor->preview().webView();
    auto *heading = constructor->findChild<QPlainTextEdit *>(QStringLiteral("Text1_0"));
    heading->setFocus();
    heading->moveCursor(QTextCursor::End);
    QList<double> keystrokes, minimalKeystrokes;
    QString typed = heading->toPlainText();
    watchHeading(preview);
    watchHeading(&minimal);
    for (int round = 0; round < rounds; ++round) {
        const QString key = QString(QChar(u'а' + round % 32));
        typed += key;
        double start = nowMs();
        typeText(heading, key);
        keystrokes << frameLatency(preview, start, typed);
        start = nowMs();
        minimal.page()->runJavaScript(
            QStringLiteral("document.getElementById('Nazva').textContent = '%1'").arg(typed));
        minimalKeystrokes << frameLatency(&minimal, start, typed);
    }

    // A heading size chosen, against setHtml of the same page.
    auto *sizes = constructor->findChild<QComboBox *>(QStringLiteral("Combo1_0"));
    QList<double> rebuilds, minimalRebuilds;
    for (int round = 0; round < rounds; ++round) {
        const int index = sizes->findText(round % 2 ? QStringLiteral("42") : QStringLiteral("72"));
        rebuilds << timed([&] {
            emit sizes->activated(index);
            waitFor([&] { return constructor->preview().isDocumentShown(); });
        });
        if (headingIn(preview) != typed)
            std::printf("the rebuilt preview lost the typed heading\n");
        minimalRebuilds << timed([&] {
            minimalLoaded = false;
            minimal.setHtml(page, base);
            waitFor([&] { return minimalLoaded; });
        });
    }

    report("keystroke in the heading box to the next frame with it", rounds, median(keystrokes),
           median(minimalKeystrokes), 1.5);
    report("heading size chosen to the rebuilt preview shown", rounds, median(rebuilds), median(minimalRebuilds),
           1.3);
    report("button 7 to the constructor shown, preview and help loaded", rounds, median(opening),
           median(minimalOpening), 1.5);
    return 0;
}
