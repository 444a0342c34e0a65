// The site constructor beside a minimal Qt WebEngine view showing the same page, in one
// process and one run, both drawing through Qt Quick's software renderer as the program
// does; medians of each with their spread:
//  - a keystroke in the heading box to the first frame with the new heading in the preview,
//    against one runJavaScript that sets the same element's text (both: the time of the
//    animation frame after the change, taken in the page on the same clock);
//  - a heading size chosen to the rebuilt preview painted with every edit back, against the
//    minimal view's setHtml of the same page, and how many loads each choice took, the
//    preview scrolled to the end of the page; then, untimed, how many choices made the screen
//    show the rebuilt preview anywhere else than where it was scrolled to, even for a frame;
//  - button 7 of the main window to the constructor's window mapped (first exposed on the
//    screen) and to its preview painted, against a new minimal view showing the same page
//    (its window mapped, its page painted); each opening starts from a quiet process, since
//    what the window opened before still draws slows the next one down.
// "Painted": the view's drawing surface has painted after the page was loaded.
//
// Usage: bench_site_preview [rounds, default 20]   (needs a display, or runs offscreen; the
// frames are compared only where the screen can be read). BENCH_FRAMES_TO=<folder> saves
// the frames of each choice that showed anything between the page before and after.

#include "BenchStats.h"
#include "ResourceStore.h"
#include "PageView.h"
#include "RenderingSettings.h"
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
#include <QImage>
#include <QWindow>
#include <QPlainTextEdit>
#include <QWebEngineView>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <utility>

namespace {

using BenchStats::median;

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

// Notes the first paint of a web view's drawing surface (a widget inside it, made with
// its first page) from now on.
class PaintWatch final : public QObject {
public:
    explicit PaintWatch(QWebEngineView *view)
        : m_view(view)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PaintWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    // Waits (at most a second) for that paint to be over.
    void wait()
    {
        QElapsedTimer timer;
        timer.start();
        while (!m_painted && timer.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
        if (!m_painted)
            ++unpainted;
        QCoreApplication::processEvents(); // the paint's own end, and its flush
    }
    static inline int unpainted = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_view && watched->isWidgetType()
            && m_view->isAncestorOf(static_cast<QWidget *>(watched)))
            m_painted = true;
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWebEngineView> m_view;
    bool m_painted = false;
};

// Notes when a top-level window is first exposed (mapped) on the screen from now on: the
// one `windowOf` names once it exists.
class MapWatch final : public QObject {
public:
    explicit MapWatch(std::function<QWidget *()> windowOf)
        : m_windowOf(std::move(windowOf))
    {
        m_timer.start();
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~MapWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    // Milliseconds from the watch's start to the window's first exposure; -1 before it.
    double mappedAt() const { return m_mappedAt; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_mappedAt < 0 && event->type() == QEvent::Expose && watched->isWindowType()) {
            const QWidget *window = m_windowOf();
            if (window && window->windowHandle() == watched && static_cast<QWindow *>(watched)->isExposed())
                m_mappedAt = double(m_timer.nsecsElapsed()) / 1e6;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<QWidget *()> m_windowOf;
    QElapsedTimer m_timer;
    double m_mappedAt = -1;
};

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
    PageViewDriver::evaluate(
        view, QStringLiteral("(function () { var e = document.getElementById('Nazva'); window.benchFrameAt = 0;"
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

// What the screen shows of a web view's drawing surface (the widget inside it that the
// web engine paints into).
QImage shownFrame(QWebEngineView *view)
{
    QWidget *surface = view->focusProxy() ? view->focusProxy() : view;
    const QPoint at = surface->mapTo(surface->window(), QPoint(0, 0));
    return surface->screen()
        ->grabWindow(surface->window()->winId(), at.x(), at.y(), surface->width(), surface->height())
        .toImage();
}

// Keeps each frame the screen showed of a web view from now on: at each paint of its
// drawing surface, the frame before it, and at the end the last.
class FrameRecorder final : public QObject {
public:
    explicit FrameRecorder(QWebEngineView *view)
        : m_view(view)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~FrameRecorder() override { QCoreApplication::instance()->removeEventFilter(this); }
    int paints() const { return m_paints; }
    QList<QImage> frames() const { return m_view ? m_frames + QList<QImage>{shownFrame(m_view)} : m_frames; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_view && watched->isWidgetType()
            && m_view->isAncestorOf(static_cast<QWidget *>(watched))) {
            ++m_paints;
            m_frames << shownFrame(m_view);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWebEngineView> m_view;
    QList<QImage> m_frames;
    int m_paints = 0;
};

// The top of a frame without the scroll bar: it tells where the page stands, and it is
// there as soon as the page is read that far.
QImage topBand(const QImage &frame)
{
    return frame.copy(0, 0, frame.width() - 20, 40);
}

// Lets the view paint whatever it still has to (pictures coming in, the place restored):
// until a quarter of a second passes without a paint, for at most ten seconds.
void settle(QWebEngineView *view)
{
    for (int attempt = 0; attempt < 40; ++attempt) {
        FrameRecorder recorder(view);
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 250)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
        if (recorder.paints() == 0)
            return;
    }
}

// Lets every window of the process draw what it still has to (a page that came, pictures
// coming in), so an opening is timed from a quiet process: until a quarter of a second
// passes without a paint anywhere, for at most five seconds.
void quiet()
{
    class PaintCount final : public QObject {
    public:
        PaintCount() { QCoreApplication::instance()->installEventFilter(this); }
        ~PaintCount() override { QCoreApplication::instance()->removeEventFilter(this); }
        int paints = 0;

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint || event->type() == QEvent::UpdateRequest)
                ++paints;
            return QObject::eventFilter(watched, event);
        }
    };
    for (int attempt = 0; attempt < 20; ++attempt) {
        PaintCount count;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 250)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
        if (count.paints == 0)
            return;
    }
}

void report(const char *what, const QList<double> &program, const QList<double> &minimal, double goal)
{
    const double ratio = median(minimal) > 0 ? median(program) / median(minimal) : 0.0;
    std::printf("%s (%lld each): constructor %s ms   minimal view %s ms   ratio %.2f (goal: at most %.2f)\n", what,
                static_cast<long long>(program.size()), qPrintable(BenchStats::spread(program)),
                qPrintable(BenchStats::spread(minimal)), ratio, goal);
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir scratch;
    prepareWebEngineTestEnvironment(scratch);
    chooseLightRendering(); // the program's renderer, for both sides
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(3, QByteArray(argv[1]).toInt()) : 20;

    QTemporaryDir folder;
    ProgramData data;
    data.settings = defaultProjectSettings();
    RecordingLinkOpener opener;
    RecordingNotifier notifier;
    MainWindow mainWindow(data, opener, notifier, ResourceStore::load, WorkingFolder(folder.path()));
    SiteConstructorOnDemand site(
        [&] {
            return new SiteWindow(data.settings, notifier, mainWindow.currentPageFile(), WorkingFolder(folder.path()));
        },
        &mainWindow);
    mainWindow.setSiteConstructor(&site);
    mainWindow.show();
    if (!QTest::qWaitForWindowExposed(&mainWindow))
        return 1;
    auto window = [&] { return qobject_cast<SiteWindow *>(site.window()); };
    auto openConstructor = [&] {
        QTest::mouseClick(mainWindow.sectionButton(7), Qt::LeftButton);
        waitFor([&] { return window() && window()->preview().isDocumentShown(); });
        PaintWatch(window()->preview().webView()).wait();
    };

    // The page both sides show: the constructor's preview as it opens.
    openConstructor();
    const QString page = window()->preview().document().toHtml();
    const QUrl base(QStringLiteral("lariton://page/"));

    // Button 7 to the constructor shown, against a new minimal view.
    QList<double> opening, minimalOpening, mapping, minimalMapping;
    for (int round = 0; round < rounds; ++round) {
        QPointer<SiteWindow> old = window();
        old->close();
        waitFor([&] { return old.isNull(); });
        quiet();
        {
            MapWatch mapped([&] { return site.window(); });
            opening << timed(openConstructor);
            mapping << mapped.mappedAt();
        }
        std::unique_ptr<QWebEngineView> view;
        quiet();
        MapWatch mapped([&] { return view.get(); });
        minimalOpening << timed([&] {
            view = std::make_unique<QWebEngineView>();
            view->resize(825, 369);
            bool loaded = false;
            QObject::connect(view.get(), &QWebEngineView::loadFinished, [&] { loaded = true; });
            view->setHtml(page, base);
            view->show();
            waitFor([&] { return loaded; });
            PaintWatch(view.get()).wait();
        });
        minimalMapping << mapped.mappedAt();
        view.reset();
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
        minimal.page()->runJavaScript(QStringLiteral("document.getElementById('Nazva').textContent = '%1'").arg(typed));
        minimalKeystrokes << frameLatency(&minimal, start, typed);
    }

    // A heading size chosen, against setHtml of the same page.
    auto *sizes = constructor->findChild<QComboBox *>(QStringLiteral("Combo1_0"));
    QList<double> rebuilds, minimalRebuilds;
    int loads = 0;
    // Scrolled to the end of the shorter of the two pages first, so each rebuild has a place
    // to keep, one the page reaches only once it is read to its end.
    QObject::connect(preview, &QWebEngineView::loadStarted, [&] { ++loads; });
    int place = std::numeric_limits<int>::max();
    for (const QString &size : {QStringLiteral("72"), QStringLiteral("42")}) {
        loads = 0;
        emit sizes->activated(sizes->findText(size));
        waitFor([&] { return loads > 0 && constructor->preview().isDocumentShown(); });
        place = std::min(
            place,
            PageViewDriver::evaluate(
                preview, QStringLiteral(
                             "(function () {"
                             " window.scrollTo(0, document.documentElement.scrollHeight); return window.scrollY; })()"))
                .toInt());
    }
    loads = 0;
    PageViewDriver::evaluate(preview, QStringLiteral("window.scrollTo(0, %1)").arg(place));
    waitFor([&] { return qRound(preview->page()->scrollPosition().y()) == place; });

    for (int round = 0; round < rounds; ++round) {
        const int index = sizes->findText(round % 2 ? QStringLiteral("42") : QStringLiteral("72"));
        rebuilds << timed([&] {
            emit sizes->activated(index);
            waitFor([&] { return constructor->preview().isDocumentShown(); });
            PaintWatch(preview).wait();
        });
        if (headingIn(preview) != typed)
            std::printf("the rebuilt preview lost the typed heading\n");
        minimalRebuilds << timed([&] {
            minimalLoaded = false;
            minimal.setHtml(page, base);
            waitFor([&] { return minimalLoaded; });
            PaintWatch(&minimal).wait();
        });
    }

    const int timedLoads = loads;

    // The same choices again, untimed, each frame the screen showed kept: every frame is to
    // show the page before or the rebuilt one at the kept place. The screen is read, so
    // nothing may cover the constructor.
    minimal.hide();
    constructor->raise();
    int misplaced = 0, unfinished = 0;
    for (int round = 0; round < rounds; ++round) {
        const int index = sizes->findText(round % 2 ? QStringLiteral("42") : QStringLiteral("72"));
        settle(preview);
        const QImage before = shownFrame(preview);
        if (before.isNull()) {
            std::printf("the screen cannot be read here: no frames compared\n");
            break;
        }
        FrameRecorder recorder(preview);
        emit sizes->activated(index);
        waitFor([&] { return constructor->preview().isDocumentShown(); });
        settle(preview);
        const QList<QImage> frames = recorder.frames();
        const QImage &after = frames.constLast();
        const auto elsewhere = std::count_if(frames.cbegin(), frames.cend(), [&](const QImage &frame) {
            return topBand(frame) != topBand(before) && topBand(frame) != topBand(after);
        });
        const auto between = std::count_if(frames.cbegin(), frames.cend(),
                                           [&](const QImage &frame) { return frame != before && frame != after; });
        misplaced += elsewhere > 0 ? 1 : 0;
        unfinished += between > elsewhere ? 1 : 0;
        // To look at them: the frames of each rebuild that showed something between.
        if (between > 0 && qEnvironmentVariableIsSet("BENCH_FRAMES_TO")) {
            const QString to = qEnvironmentVariable("BENCH_FRAMES_TO");
            before.save(QStringLiteral("%1/%2-before.png").arg(to).arg(round));
            for (qsizetype i = 0; i < frames.size(); ++i)
                frames.at(i).save(QStringLiteral("%1/%2-frame%3.png").arg(to).arg(round).arg(i));
        }
        const int now = qRound(preview->page()->scrollPosition().y());
        if (now != place)
            std::printf("a rebuilt preview ended at %d px instead of %d px\n", now, place);
    }

    std::printf("medians, in brackets the middle half (lowest and highest below 8 values)\n");
    report("keystroke in the heading box to the next frame with it", keystrokes, minimalKeystrokes, 1.5);
    report("heading size chosen to the rebuilt preview painted", rebuilds, minimalRebuilds, 1.3);
    std::printf("  page loads per choice: %.2f (goal: 1)\n", double(timedLoads) / rounds);
    std::printf(
        "  rebuilds that painted a frame at another place than the kept one (%d px down): %d of %d (goal: 0);"
        " a page not yet whole at that place: %d\n",
        place, misplaced, rounds, unfinished);
    report("button 7 to the constructor's window mapped", mapping, minimalMapping, 1.3);
    report("button 7 to the constructor's preview painted", opening, minimalOpening, 1.2);
    if (PaintWatch::unpainted > 0)
        std::printf("views that painted nothing within a second after a load: %d\n", PaintWatch::unpainted);
    return 0;
}
