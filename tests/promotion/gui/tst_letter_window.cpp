/*
 * Tests a letter window built over a letter generator that writes into a temporary folder, with an
 * event log that records files opened, notices shown and beeps. Before each test, init clears the
 * log, gives fresh settings with three values set, removes any earlier letter and builds an
 * unshown window; cleanup deletes it. Tests check what the boxes hold on loading and how the
 * window is laid out. They check what clicking Command2 writes and logs, and what a failed write,
 * hiding and empty pastes leave in the boxes. The last test checks how LetterWindowKeeper builds
 * its window only when needed.
 */
#include "EventLog.h"
#include "LetterFixture.h"
#include "TestFiles.h"
#include "TestSettings.h"

#include "LetterWindow.h"
#include "LetterWindowKeeper.h"
#include "Wait.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

} // namespace

class LetterWindowTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void boxesAsLoaded_data();
    void boxesAsLoaded();
    void looksAsDesigned();
    void generateWithBoxesAsLoaded();
    void generateWithTypedText();
    void failedWriteKeepsWindowAndText();
    void typedTextSurvivesHideAndShow();
    void pastingNothingChangesNoBox_data();
    void pastingNothingChangesNoBox();
    void keeperCreatesOnFirstNeedAndAfterClose();

private:
    // Builds a window whose generator writes into folder and whose template source always yields
    // the fixture letter; the caller deletes the result or closes it.
    LetterWindow *makeWindow(const QString &folder);
    QLineEdit *box(const QString &name) const;

    ProjectSettings m_settings;
    QTemporaryDir m_dir;
    EventLog m_log;
    // A QPointer turns null once a window deletes itself on close, and deleting null in cleanup
    // does nothing.
    QPointer<LetterWindow> m_window;
};

LetterWindow *LetterWindowTest::makeWindow(const QString &folder)
{
    return new LetterWindow(m_settings, LetterGenerator(m_log.opener, m_log.notifier, WorkingFolder(folder),
                                                        [] { return std::optional<QString>(letterFixture()); }));
}

QLineEdit *LetterWindowTest::box(const QString &name) const
{
    // Searches all descendants by object name and returns null when no box has that name.
    return m_window->findChild<QLineEdit *>(name);
}

void LetterWindowTest::init()
{
    QVERIFY(m_dir.isValid());
    // The temporary folder is one member that lives through every test, so a letter written by an
    // earlier test would still be there.
    QFile::remove(m_dir.filePath(QStringLiteral("email.txt")));
    m_log.events.clear();
    m_settings = defaultProjectSettings();
    setSetting(m_settings, QStringLiteral("earnd"), QStringLiteral("dl.example/p.zip"));
    setSetting(m_settings, QStringLiteral("earn"), QStringLiteral("site.example"));
    setSetting(m_settings, QStringLiteral("email"), QStringLiteral("me@mail.example"));
    m_window = makeWindow(m_dir.path());
}

void LetterWindowTest::cleanup()
{
    delete m_window;
}

void LetterWindowTest::boxesAsLoaded_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // There is no Text3; the rows follow the order of the boxes in the window.
    QTest::newRow("Text1 greeting") << "Text1"
                                    << "Уважаемый пользователь Интернета!";
    QTest::newRow("Text2 download") << "Text2"
                                    << "http://dl.example/p.zip";
    QTest::newRow("Text4 signature") << "Text4"
                                     << "Участник проекта Ларитон.";
    QTest::newRow("Text5 site") << "Text5"
                                << "http://site.example";
    QTest::newRow("Text6 e-mail") << "Text6"
                                  << "me@mail.example";
}

void LetterWindowTest::boxesAsLoaded()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QLineEdit *edit = box(name);
    QVERIFY(edit);
    QCOMPARE(edit->text(), text);
    QVERIFY(!edit->isReadOnly());
    QCOMPARE(edit->size(), QSize(585, 19));
    QCOMPARE(edit->x(), 8);
}

void LetterWindowTest::looksAsDesigned()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Создание E-mail-сообщения"));
    QVERIFY(m_window->isWindow());
    // Closing therefore destroys the window, which the keeper test depends on.
    QVERIFY(m_window->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(m_window->size(), QSize(602, 449));
    QCOMPARE(m_window->palette().color(QPalette::Window), QColor(32, 46, 31));

    auto *button = m_window->findChild<QPushButton *>(QStringLiteral("Command2"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Генерировать Email-сообщение!"));
    QCOMPARE(button->size(), QSize(561, 33));
    QCOMPARE(button->palette().color(QPalette::Button), QColor(255, 192, 128));
    QVERIFY(button->geometry().bottom() < m_window->height());

    // Labels numbered 1 to 5 above their boxes, top to bottom in the letter's box order.
    const QStringList order{QStringLiteral("Text1"), QStringLiteral("Text2"), QStringLiteral("Text4"),
                            QStringLiteral("Text5"), QStringLiteral("Text6")};
    // For i = 0, Label1 must begin with "1. ", have Text1 as its buddy and end above Text1. From i
    // = 1 on, each label must also begin below the box before it.
    for (int i = 0; i < order.size(); ++i) {
        auto *label = m_window->findChild<QLabel *>(QStringLiteral("Label%1").arg(i + 1));
        QVERIFY(label);
        QVERIFY(label->text().startsWith(QStringLiteral("%1. ").arg(i + 1)));
        QCOMPARE(label->buddy(), box(order.at(i)));
        QVERIFY(label->geometry().bottom() < box(order.at(i))->y());
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(192, 255, 192));
        if (i > 0)
            QVERIFY(box(order.at(i - 1))->geometry().bottom() < label->y());
    }
    QVERIFY(box(QStringLiteral("Text6"))->geometry().bottom() < button->y());
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("Label2"))->text(),
             QStringLiteral("2. Введите ссылку для скачивания программы (можно оставить имеющуюся):"));
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("Label5"))->text(),
             QStringLiteral("5. Ваш Email для обратной связи:"));
}

void LetterWindowTest::generateWithBoxesAsLoaded()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton);

    const QString path = m_dir.path() + QStringLiteral("/email.txt");
    // The download link appears twice, and every line, the last included, ends in CRLF; the bytes
    // compared are UTF-8.
    QCOMPARE(readFile(path), QStringLiteral("Уважаемый пользователь Интернета!\r\n"
                                            "Скачайте программу: http://dl.example/p.zip\r\n"
                                            "Подробности: http://site.example\r\n"
                                            "Ещё раз ссылка: http://dl.example/p.zip\r\n"
                                            "Пишите: me@mail.example\r\n"
                                            "Участник проекта Ларитон.\r\n")
                                 .toUtf8());
    // A successful generation hides the window.
    QVERIFY(!m_window->isVisible());
    // Three events: the opening, a confirmation notice that is not checked here, and the beep.
    QCOMPARE(m_log.events.size(), 3);
    QCOMPARE(m_log.events.at(0), QStringLiteral("open ") + path);
    QCOMPARE(m_log.events.at(2), QStringLiteral("<beep>"));
}

void LetterWindowTest::generateWithTypedText()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    box(QStringLiteral("Text1"))->clear();
    // Typed through the keyboard (Qt Test types ASCII only).
    QTest::keyClicks(box(QStringLiteral("Text1")), QStringLiteral("  Hello,  friend! "));
    // With Text4 set to @Link@, the letter must end with the site link, and the typed @Obrach@
    // must appear literally after "Пишите: ".
    box(QStringLiteral("Text4"))->setText(QStringLiteral("@Link@"));
    box(QStringLiteral("Text6"))->setText(QStringLiteral("@Obrach@"));
    QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton);

    const QString letter = QString::fromUtf8(readFile(m_dir.filePath(QStringLiteral("email.txt"))));
    QVERIFY2(letter.startsWith(QStringLiteral("Hello,  friend!\r\n")), qPrintable(letter));
    QVERIFY2(letter.contains(QStringLiteral("Пишите: @Obrach@\r\n")), qPrintable(letter));
    QVERIFY2(letter.endsWith(QStringLiteral("\r\nhttp://site.example\r\n")), qPrintable(letter));
    // The boxes keep what was typed, untrimmed.
    QCOMPARE(box(QStringLiteral("Text1"))->text(), QStringLiteral("  Hello,  friend! "));
}

void LetterWindowTest::failedWriteKeepsWindowAndText()
{
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("blocked")));
    // A folder named email.txt stands where the letter should go, so writing it fails.
    QVERIFY(QDir(m_dir.filePath(QStringLiteral("blocked"))).mkdir(QStringLiteral("email.txt")));
    // The window from init is deleted first so that only one window exists, now pointed at the
    // blocked folder.
    delete m_window;
    m_window = makeWindow(m_dir.filePath(QStringLiteral("blocked")));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    box(QStringLiteral("Text6"))->setText(QStringLiteral("typed@mail.example"));

    QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton);

    // After the failure, the window stays shown with its typed text, and the log holds only the
    // error message.
    QVERIFY(m_window->isVisible());
    QCOMPARE(box(QStringLiteral("Text6"))->text(), QStringLiteral("typed@mail.example"));
    QCOMPARE(m_log.events.size(), 1);
    QVERIFY(m_log.events.first().startsWith(QStringLiteral("Не удалось записать письмо")));
    QVERIFY(QFileInfo(m_dir.filePath(QStringLiteral("blocked/email.txt"))).isDir());
}

void LetterWindowTest::pastingNothingChangesNoBox_data()
{
    // Same rows: each box name with the text it holds on loading.
    boxesAsLoaded_data();
}

// An empty clipboard and an empty selection pasted in every way the keyboard and the
// mouse offer: the box keeps its text and the program runs on.
void LetterWindowTest::pastingNothingChangesNoBox()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QLineEdit *edit = box(name);
    QVERIFY(edit);
    edit->setFocus();
    QClipboard *clipboard = QGuiApplication::clipboard();
    // The selection exists only on some platforms, so it is cleared only where supported.
    clipboard->clear(QClipboard::Clipboard);
    if (clipboard->supportsSelection())
        clipboard->clear(QClipboard::Selection);
    // The three paste routes: Ctrl+V, Shift+Insert and a middle click, which pastes the selection.
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::mouseClick(edit, Qt::MiddleButton, Qt::NoModifier, edit->rect().center());
    // Lets any queued paste run before the text is compared.
    QCoreApplication::processEvents();
    QCOMPARE(edit->text(), text);
}

void LetterWindowTest::typedTextSurvivesHideAndShow()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    box(QStringLiteral("Text6"))->clear();
    QTest::keyClicks(box(QStringLiteral("Text6")), QStringLiteral("new@mail.example"));
    // Hiding does not close the window, so the same widgets come back with their text.
    m_window->hide();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QCOMPARE(box(QStringLiteral("Text6"))->text(), QStringLiteral("new@mail.example"));
    // fields() reads the boxes as they are now, not as they were loaded.
    QCOMPARE(m_window->fields().email, QStringLiteral("new@mail.example"));
}

void LetterWindowTest::keeperCreatesOnFirstNeedAndAfterClose()
{
    int created = 0;
    // The counter shows how many times the keeper asked for a new window.
    LetterWindowKeeper keeper([&] {
        ++created;
        return makeWindow(m_dir.path());
    });
    QVERIFY(!keeper.window());

    // Any section button: created hidden, with its boxes filled.
    keeper.hide();
    QCOMPARE(created, 1);
    QVERIFY(keeper.window());
    QVERIFY(!keeper.window()->isVisible());

    keeper.show();
    QVERIFY(QTest::qWaitForWindowExposed(keeper.window()));
    keeper.window()->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("Эй!"));
    keeper.hide();
    keeper.show();
    // Showing and hiding again reuse the first window.
    QCOMPARE(created, 1);
    QCOMPARE(keeper.window()->fields().greeting, QStringLiteral("Эй!"));

    // The close box discards it; the next need builds a fresh one from the settings.
    QPointer<LetterWindow> closed = keeper.window();
    QVERIFY(closed->close());
    // The window deletes itself on close, and the wait lasts until the QPointer turns null.
    WAIT_VERIFY(closed.isNull());
    // The keeper forgets a window once it is destroyed, so the next show builds another.
    QVERIFY(!keeper.window());
    keeper.show();
    QCOMPARE(created, 2);
    // The new window takes its text from the settings again, not the typed "Эй!".
    QCOMPARE(keeper.window()->fields().greeting, QStringLiteral("Уважаемый пользователь Интернета!"));
    // This window was never closed, so the test deletes it; the window from init is still deleted
    // in cleanup.
    delete keeper.window();
}

// QTEST_MAIN creates the full QApplication that the widgets and the clipboard need.
QTEST_MAIN(LetterWindowTest)
#include "tst_letter_window.moc"
