/*
 * Checks how PlainTextBox handles pasted and dropped data. An empty clipboard, or data with no
 * text, must leave the text as it was, while real text is inserted at the end. Each test builds
 * its own box, and showFocused shows and focuses it with the cursor at the end. Text then arrives
 * through a shortcut, a middle click or paste(), or through synthetic drag events sent to the
 * viewport. Paste actions travel as test data rows because std::function is registered as a
 * metatype. The static holdsText is also checked directly, including on null.
 */
#include "PlainTextBox.h"
#include "Wait.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QtTest>

#include <functional>

using Paste = std::function<void(PlainTextBox &)>;
// This registration lets QFETCH carry a Paste in a test data column.
Q_DECLARE_METATYPE(Paste)

// Pasting or dropping nothing into a multi-line box leaves the box as it was and the
// program running; pasting text still pastes it.
class PlainTextBoxTest final : public QObject {
    Q_OBJECT

private:
    // Clears the main clipboard and, where the platform has one, the selection clipboard that a
    // middle click pastes from.
    static void emptyClipboards()
    {
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->clear(QClipboard::Clipboard);
        if (clipboard->supportsSelection())
            clipboard->clear(QClipboard::Selection);
    }

    // Exposes, activates and focuses the box so that key events are handled as typing. The cursor
    // moves to the end so that inserted text lands after the existing text.
    static void showFocused(PlainTextBox &box)
    {
        box.resize(300, 80);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.activateWindow();
        box.setFocus();
        box.moveCursor(QTextCursor::End);
    }

    // `data` dropped at the end of the box's text, as a drag from another program ends.
    static void drop(PlainTextBox &box, const QMimeData &data)
    {
        // After showFocused the cursor sits at the end of the text, so the centre of its rectangle
        // is where the drop inserts.
        const QPoint end = box.cursorRect().center();
        // The drag enter is sent before the drop, so the box sees the same sequence as in a real
        // drag.
        QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box.viewport(), &enter);
        QDropEvent dropped(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box.viewport(), &dropped);
        // Lets any queued work from the drop finish before the caller checks the text.
        QCoreApplication::processEvents();
    }

private slots:
    // Four ways to paste: the two shortcuts, a middle click at the centre of the viewport, and a
    // direct paste() call.
    void pastingNothing_leavesTheBoxAsItWas_data()
    {
        QTest::addColumn<Paste>("paste");
        QTest::newRow("Ctrl+V") << Paste(
            [](PlainTextBox &box) { QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier); });
        QTest::newRow("Shift+Insert") << Paste(
            [](PlainTextBox &box) { QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier); });
        QTest::newRow("middle button") << Paste([](PlainTextBox &box) {
            QTest::mouseClick(box.viewport(), Qt::MiddleButton, Qt::NoModifier, box.viewport()->rect().center());
        });
        QTest::newRow("paste()") << Paste([](PlainTextBox &box) { box.paste(); });
    }

    void pastingNothing_leavesTheBoxAsItWas()
    {
        QFETCH(Paste, paste);
        PlainTextBox box(QStringLiteral("Текст Заголовка\n"));
        showFocused(box);
        // The clipboards are emptied after the box is shown and just before the paste. The text
        // must then match exactly, including the trailing newline.
        emptyClipboards();
        paste(box);
        QCoreApplication::processEvents();
        QCOMPARE(box.toPlainText(), QStringLiteral("Текст Заголовка\n"));
    }

    // What reaches the box when nothing is pasted or dropped: no data, data without text,
    // data with an empty text.
    void dataWithoutText_isRefused_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("bytes");
        // Rows: no format at all, a text format with zero bytes, and only an image format with a
        // few bytes, so that no row offers any text.
        QTest::newRow("no formats") << QString() << QByteArray();
        QTest::newRow("empty text") << QStringLiteral("text/plain") << QByteArray();
        QTest::newRow("a picture only") << QStringLiteral("image/png") << QByteArray("\x89PNG", 4);
    }

    // The same data goes through holdsText and through both a real paste and a drop, and each must
    // leave 'abc' unchanged.
    void dataWithoutText_isRefused()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, bytes);
        QMimeData data;
        // For the no-formats row nothing is set, which leaves an empty QMimeData.
        if (!format.isEmpty())
            data.setData(format, bytes);
        QVERIFY(!PlainTextBox::holdsText(&data));
        QVERIFY(!PlainTextBox::holdsText(nullptr));

        PlainTextBox box(QStringLiteral("abc"));
        showFocused(box);
        // Allocated with new because the clipboard takes ownership of the data handed to
        // setMimeData.
        auto *onClipboard = new QMimeData;
        if (!format.isEmpty())
            onClipboard->setData(format, bytes);
        QGuiApplication::clipboard()->setMimeData(onClipboard, QClipboard::Clipboard);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QCOMPARE(box.toPlainText(), QStringLiteral("abc"));
        // The drop reuses the local data, which lives until the end of the function.
        drop(box, data);
        QCOMPARE(box.toPlainText(), QStringLiteral("abc"));
    }

    void textArriving_insertsIt_data()
    {
        QTest::addColumn<bool>("throughClipboard");
        QTest::newRow("pasted with Ctrl+V") << true;
        QTest::newRow("dropped") << false;
    }

    // Text must arrive at the end of 'abc' either way. Clipboard text is read back after being
    // set, and the test is skipped if it does not come back.
    void textArriving_insertsIt()
    {
        QFETCH(bool, throughClipboard);
        PlainTextBox box(QStringLiteral("abc"));
        showFocused(box);
        if (throughClipboard) {
            QGuiApplication::clipboard()->setText(QStringLiteral(" и ещё"), QClipboard::Clipboard);
            // Wayland hands the clipboard only to a window with the keyboard focus, and a
            // compositor without a seat (headless weston) gives that to none.
            if (QGuiApplication::clipboard()->text() != QStringLiteral(" и ещё"))
                QSKIP("The windowing system does not let this test take the clipboard");
            QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
            // Cleared right after the paste so that the text is not left on the clipboard.
            emptyClipboards();
        } else {
            QMimeData data;
            data.setText(QStringLiteral(" и ещё"));
            drop(box, data);
        }
        // The check polls rather than comparing once, and on failure it prints the actual text.
        QVERIFY2(QTest::qWaitFor([&] { return box.toPlainText() == QStringLiteral("abc и ещё"); }),
                 qPrintable(box.toPlainText()));
    }
};

QTEST_MAIN(PlainTextBoxTest)
#include "tst_plain_text_box.moc"
