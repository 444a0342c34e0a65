/*
 * Tests BannerWidgets and RunningLineBox on real widgets. init builds one shown window with three
 * labels stacked in one place and the line box below, and cleanup destroys it, so each test starts
 * fresh. Tests drive the view directly or through a BannerController wired to its signals, then
 * check visibility, the opened links and timer state. Pixel tests grab the line box and compare it
 * with a frameless read-only QLineEdit given the same font, palette, size and text, shown from its
 * first character. Hiding and showing the window is checked to reach the controller through
 * onScreenChanged.
 */
#include "RecordingLinkOpener.h"
#include "TestSettings.h"

#include "BannerController.h"
#include "BannerWidgets.h"
#include "RunningLineBox.h"
#include "Wait.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The banner on real widgets: three stacked pictures and the line box in one window.
class BannerWidgetsTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void lineBoxLooksAndCannotBeEdited();
    void showPictureShowsOnlyThatOne_data();
    void showPictureShowsOnlyThatOne();
    void clicksReachTheController_data();
    void clicksReachTheController();
    void lineFollowsTheController();
    void lineBoxShowsTheTextFromItsFirstCharacter_data();
    void lineBoxShowsTheTextFromItsFirstCharacter();
    void everyStepLooksLikeALineEditShowingIt_data();
    void everyStepLooksLikeALineEditShowingIt();
    void aStepRepaintsOnlyWhereTheTextIs();
    void tellsWhenTheWindowCannotBeSeen();

private:
    // Owns the window. Deleting it deletes the labels and the line box, so m_pictures and m_line
    // are valid only between init and cleanup.
    std::unique_ptr<QWidget> m_window;
    std::array<QWidget *, 3> m_pictures{};
    RunningLineBox *m_line = nullptr;
};

void BannerWidgetsTest::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(700, 160);
    for (int i = 0; i < 3; ++i) {
        auto *picture = new QLabel(QStringLiteral("картинка %1").arg(i), m_window.get());
        // All three labels share one geometry, so only their visibility tells which one is shown.
        picture->setGeometry(10, 10, 670, 90);
        m_pictures[static_cast<std::size_t>(i)] = picture;
    }
    m_line = new RunningLineBox(m_window.get());
    m_line->setGeometry(12, 110, 668, 27);
    m_window->show();
    // Visibility checks and grabs need the window mapped. A failure here fails the test that
    // follows.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void BannerWidgetsTest::cleanup()
{
    m_window.reset();
}

namespace {

// The box as a plain read-only line edit draws it: the look the line has always had.
std::unique_ptr<QLineEdit> lineEditLike(const RunningLineBox &box)
{
    auto edit = std::make_unique<QLineEdit>();
    edit->setReadOnly(true);
    edit->setFrame(false);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setFont(box.font());
    edit->setPalette(box.palette());
    // The same size as the box, so both grabs have the same dimensions.
    edit->resize(box.size());
    return edit;
}

QImage shotOf(QWidget &widget)
{
    // Both grabs are brought to one pixel format before they are compared.
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

void BannerWidgetsTest::lineBoxLooksAndCannotBeEdited()
{
    QCOMPARE(m_line->focusPolicy(), Qt::NoFocus);
    QVERIFY(m_line->font().bold());
    // The expected look: bold at 20.25 points in that family, white text on a dark green base.
    QCOMPARE(m_line->font().pointSizeF(), 20.25);
    QCOMPARE(m_line->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(m_line->palette().color(QPalette::Base), QColor(32, 46, 31));
    QCOMPARE(m_line->palette().color(QPalette::Text), QColor(Qt::white));

    m_line->showLine(QStringLiteral("РЕКЛАМА"));
    // Typed keys leave the text as showLine set it.
    QTest::keyClicks(m_line, QStringLiteral("xyz"));
    QCOMPARE(m_line->text(), QStringLiteral("РЕКЛАМА"));
}

void BannerWidgetsTest::showPictureShowsOnlyThatOne_data()
{
    QTest::addColumn<QList<int>>("calls");
    QTest::addColumn<int>("visible");
    QTest::newRow("0") << QList<int>{0} << 0;
    QTest::newRow("2 after 0") << QList<int>{0, 2} << 2;
    QTest::newRow("1 after 2") << QList<int>{2, 1} << 1;
    // The out-of-range numbers 5 and -1 leave picture 1, the last valid call, shown.
    QTest::newRow("no such picture changes nothing") << QList<int>{1, 5, -1} << 1;
}

void BannerWidgetsTest::showPictureShowsOnlyThatOne()
{
    QFETCH(QList<int>, calls);
    QFETCH(int, visible);
    BannerWidgets view(m_pictures, m_line);
    for (int n : calls)
        view.showPicture(n);
    // Exactly one label is visible: the one named by the last valid call.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(m_pictures[static_cast<std::size_t>(i)]->isVisible(), i == visible);
}

void BannerWidgetsTest::clicksReachTheController_data()
{
    QTest::addColumn<int>("target"); // 0 to 2 a picture, 3 the line
    QTest::addColumn<QStringList>("opened");
    // Each picture opens its own fixed link. The line, clicked before any ad ran, opens a link
    // that is not the ad's.
    QTest::newRow("picture 0") << 0 << QStringList{QStringLiteral("http://ru.wikipedia.org/wiki/E-gold")};
    QTest::newRow("picture 1") << 1 << QStringList{QStringLiteral("http://surveysguide.ru/?ref=lariton")};
    QTest::newRow("picture 2") << 2 << QStringList{QStringLiteral("http://partnerki-katalog.ru")};
    QTest::newRow("line before the first ad") << 3 << QStringList{QStringLiteral("http://")};
}

void BannerWidgetsTest::clicksReachTheController()
{
    QFETCH(int, target);
    QFETCH(QStringList, opened);
    const ProjectSettings settings = defaultProjectSettings();
    const AdList ads{{QStringLiteral("КУПИ"), QStringLiteral("buy.example")}};
    RecordingLinkOpener opener;
    BannerWidgets view(m_pictures, m_line);
    BannerController banner(view, ads, settings, opener);
    connect(&view, &BannerWidgets::pictureClicked, &banner, &BannerController::pictureClicked);
    connect(&view, &BannerWidgets::lineClicked, &banner, &BannerController::lineClicked);
    // A picture is clicked only after rotation has started on it. The line needs no start.
    if (target < 3)
        banner.startRotation(target);

    QWidget *widget = target < 3 ? m_pictures[static_cast<std::size_t>(target)] : m_line;
    QTest::mouseClick(widget, Qt::LeftButton);
    QCOMPARE(opener.opened, opened);
    // A right click is no click.
    QTest::mouseClick(widget, Qt::RightButton);
    QCOMPARE(opener.opened, opened);
}

void BannerWidgetsTest::lineFollowsTheController()
{
    const ProjectSettings settings = defaultProjectSettings();
    const AdList ads{{QStringLiteral("КУПИ"), QStringLiteral("buy.example")}};
    RecordingLinkOpener opener;
    BannerWidgets view(m_pictures, m_line);
    BannerController banner(view, ads, settings, opener);
    // Before any step, the line box is visible and empty.
    QVERIFY(m_line->isVisible());
    QCOMPARE(m_line->text(), QString());
    for (int i = 0; i < 30; ++i)
        banner.stepRunningLine();
    // After 30 steps the text is 41 blanks and then the ad, which is still scrolling in from the
    // right.
    QCOMPARE(m_line->text(), QString(41, QLatin1Char(' ')) + QStringLiteral("КУПИ"));
    // Once stepped until the controller's line goes idle, the box is hidden and cleared.
    while (banner.runningLine().phase() != RunningLine::Phase::Idle)
        banner.stepRunningLine();
    QVERIFY(!m_line->isVisible());
    QCOMPARE(m_line->text(), QString());
}

void BannerWidgetsTest::lineBoxShowsTheTextFromItsFirstCharacter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inkAtLeft");  // in the first column
    QTest::addColumn<bool>("inkAtRight"); // in the last two columns
    // 80 blanks make a text longer than the box can show.
    const QString blanks(80, QLatin1Char(' '));
    QTest::newRow("longer than the box, a letter first") << QStringLiteral("W") + blanks << true << false;
    // The W beyond the box's right edge must not appear, so the text is not scrolled to its end.
    QTest::newRow("longer than the box, a letter last") << blanks + QStringLiteral("W") << false << false;
    QTest::newRow("scrolling in: still outside on the right")
        << QString(45, QLatin1Char(' ')) + QStringLiteral("WWW") << false << false;
    QTest::newRow("short, from the left") << QStringLiteral("WWW") << true << false;
}

// QLineEdit keeps the cursor at the end after setText and scrolls a long text to it;
// the running line must always be seen from its first character.
void BannerWidgetsTest::lineBoxShowsTheTextFromItsFirstCharacter()
{
    QFETCH(QString, text);
    QFETCH(bool, inkAtLeft);
    QFETCH(bool, inkAtRight);
    BannerWidgets view(m_pictures, m_line);
    // A 100-character line set first leaves a scrolled state that the next setLineText must not
    // keep.
    view.setLineText(QString(100, QLatin1Char('W'))); // a long line shown before
    view.setLineText(text);

    const QImage shot = m_line->grab().toImage();
    // The box's font family is fixed-width, so the advance of 'W' is one character column.
    const int column = QFontMetrics(m_line->font()).horizontalAdvance(QLatin1Char('W'));
    auto inkBetween = [&shot](int from, int to) {
        for (int x = std::max(0, from); x < std::min(to, shot.width()); ++x) {
            for (int y = 0; y < shot.height(); ++y) {
                // The base has red 32 and the text is white, so a red value above 128 marks a text
                // pixel.
                if (qRed(shot.pixel(x, y)) > 128)
                    return true;
            }
        }
        return false;
    };
    QCOMPARE(inkBetween(0, column), inkAtLeft);
    // The right-hand check spans the last two columns.
    QCOMPARE(inkBetween(shot.width() - 2 * column, shot.width()), inkAtRight);
}

void BannerWidgetsTest::everyStepLooksLikeALineEditShowingIt_data()
{
    QTest::addColumn<QString>("ad");
    QTest::addColumn<bool>("fromPicture"); // most steps copied from a picture drawn before
    QTest::newRow("short, Cyrillic") << QStringLiteral("Заработай с Ларитон!") << true;
    QTest::newRow("wide letters and marks at the cells' edges")
        << QStringLiteral("WWW ЖЖЖ ШШШ ||| ___ @@@ ### MMM ююю ЩЩЩ ... ,,, ;;; \"\"\" ```") << true;
    QTest::newRow("42 characters") << QStringLiteral("ЛАРИТОН: ").repeated(4) + QStringLiteral("ЗАРАБО") << true;
    // Glyphs wider than their columns: leaving on the left they are laid out as they go.
    QTest::newRow("42 wide letters") << QString(42, QChar(0x416)) << false;
    QTest::newRow("50 characters") << QStringLiteral("0123456789").repeated(5) << true;
    QTest::newRow("longer than one picture holds") << QStringLiteral("Бегущая строка WebMoney! ").repeated(14) << true;
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("capitals and signs") << QStringLiteral("10000 CD, DVD - ДИСКОВ. ДОСТАВКА ПОЧТОЙ!!") << true;
    // A surrogate pair is laid out anew rather than copied, so this row expects few copied frames.
    QTest::newRow("a pair of code units") << QStringLiteral("Смайл \U0001F600 и дальше") << false;
}

// The whole life of a line, step by step: each frame is what a read-only line edit
// showing the same text from its first character shows, pixel for pixel.
void BannerWidgetsTest::everyStepLooksLikeALineEditShowingIt()
{
    QFETCH(QString, ad);
    QFETCH(bool, fromPicture);
    const ProjectSettings settings = defaultProjectSettings();
    const AdList ads{{ad, QStringLiteral("buy.example")}};
    RecordingLinkOpener opener;
    BannerWidgets view(m_pictures, m_line);
    BannerController banner(view, ads, settings, opener);
    const std::unique_ptr<QLineEdit> reference = lineEditLike(*m_line);

    // Steps through the idle phase until the line starts to run.
    while (banner.runningLine().phase() == RunningLine::Phase::Idle)
        banner.stepRunningLine();
    int frames = 0;
    int copied = 0;
    do {
        // The box can hide before the phase turns idle; no frame is compared once it is hidden.
        if (!m_line->isVisible())
            break;
        // stepsFromPicture above zero marks a frame copied from a picture drawn before rather than
        // laid out anew.
        copied += m_line->stepsFromPicture() > 0 ? 1 : 0;
        reference->setText(m_line->text());
        // Cursor at 0, so the reference shows the text from its first character, as the box must.
        reference->setCursorPosition(0);
        const QImage shown = shotOf(*m_line);
        const QImage expected = shotOf(*reference);
        if (shown != expected)
            QFAIL(qPrintable(QStringLiteral("step %1 (\"%2\") differs").arg(frames).arg(m_line->text())));
        ++frames;
        banner.stepRunningLine();
    } while (banner.runningLine().phase() != RunningLine::Phase::Idle);
    // The line's whole life must take more than 42 compared frames.
    QVERIFY(frames > 42);
    // Integer arithmetic: with 50 frames, copied must exceed 45 for rows expecting copies, and
    // stay at or below 45 for the others.
    QCOMPARE(copied > frames * 9 / 10, fromPicture);
}

// Scrolling in, the blanks before the text stay as they are: only the text's place is
// painted again, not the whole box.
void BannerWidgetsTest::aStepRepaintsOnlyWhereTheTextIs()
{
    // Collects the region of every paint event on the box. Returning false lets the box still
    // paint.
    class PaintedRegion final : public QObject {
    public:
        QRegion region;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                region += static_cast<QPaintEvent *>(event)->region();
            return false;
        }
    } painted;
    BannerWidgets view(m_pictures, m_line);
    const QString blanks(42, QLatin1Char(' '));
    view.setLineText(blanks + QStringLiteral("АБВ"));
    m_line->repaint();
    // The filter is installed only after this wait, so the exposure paints from opening the window
    // are not counted.
    QTest::qWait(100); // the window's own exposures are over
    m_line->installEventFilter(&painted);

    // One blank fewer moves the three letters one column left, so their old and new places
    // together span four columns, inside the six allowed below.
    view.setLineText(blanks.mid(1) + QStringLiteral("АБВ"));
    // Waits until a paint event has reached the filter.
    WAIT_VERIFY(!painted.region.isEmpty());
    const int column = QFontMetrics(m_line->font()).horizontalAdvance(QLatin1Char('W'));
    // The painted area starts within the last six columns of the box and is no wider than six
    // columns.
    QVERIFY(painted.region.boundingRect().left() >= m_line->width() - 6 * column);
    QVERIFY(painted.region.boundingRect().width() <= 6 * column);
}

// Hidden (as a minimised window is unmapped) and shown again, the banner's window says so,
// and the controller's timers follow.
void BannerWidgetsTest::tellsWhenTheWindowCannotBeSeen()
{
    const ProjectSettings settings = defaultProjectSettings();
    const AdList ads{{QStringLiteral("КУПИ"), QStringLiteral("buy.example")}};
    RecordingLinkOpener opener;
    // Made before its window is shown, as the main window makes it.
    m_window->hide();
    BannerWidgets view(m_pictures, m_line);
    BannerController banner(view, ads, settings, opener);
    QObject::connect(&view, &BannerWidgets::onScreenChanged, &banner, &BannerController::setOnScreen);
    // The spy records each onScreenChanged emission with its bool argument.
    QSignalSpy onScreen(&view, &BannerWidgets::onScreenChanged);

    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    WAIT_COMPARE(onScreen.size(), 1);
    QCOMPARE(onScreen.last().first().toBool(), true);
    QVERIFY(banner.lineTimer().isActive());

    m_window->hide();
    WAIT_COMPARE(onScreen.size(), 2);
    QCOMPARE(onScreen.last().first().toBool(), false);
    // While the window is hidden, both timers are stopped.
    QVERIFY(!banner.lineTimer().isActive());
    QVERIFY(!banner.pictureTimer().isActive());

    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    WAIT_COMPARE(onScreen.size(), 3);
    QCOMPARE(onScreen.last().first().toBool(), true);
    QVERIFY(banner.lineTimer().isActive());
    QVERIFY(banner.pictureTimer().isActive());
}

// QTEST_MAIN creates a QApplication, which these widgets need; the platform tests use the GUI-less
// form instead.
QTEST_MAIN(BannerWidgetsTest)
#include "tst_banner_widgets.moc"
