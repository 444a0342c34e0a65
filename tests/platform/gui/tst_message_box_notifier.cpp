#include "MessageBoxNotifier.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// What a message box shows is the message's text itself: markup typed by the
// participant stays characters, never bold text or a link.
class MessageBoxNotifierTest final : public QObject {
    Q_OBJECT

    struct Shown {
        QString title;
        Qt::TextFormat format = Qt::AutoText;
        QString labelText;
        Qt::TextFormat labelFormat = Qt::AutoText;
        int labelWidth = 0;
        int lineHeight = 0;
        int labelHeight = 0;
        int pathWidth = 0; // of the text's path lines, in the label's own font
    };

    // Shows `text` and reads the box while it waits for OK, then presses OK.
    static Shown show(const QString &text)
    {
        Shown shown;
        QTimer::singleShot(0, [&shown, text] {
            QMessageBox *box = nullptr;
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (auto *candidate = qobject_cast<QMessageBox *>(widget); candidate && candidate->isVisible())
                    box = candidate;
            }
            if (!box)
                qFatal("no message box shown");
            shown.title = box->windowTitle();
            shown.format = box->textFormat();
            for (const QLabel *label : box->findChildren<QLabel *>()) {
                if (label->text() == text) {
                    shown.labelText = label->text();
                    shown.labelFormat = label->textFormat();
                    shown.labelWidth = label->contentsRect().width();
                    shown.labelHeight = label->contentsRect().height();
                    shown.lineHeight = label->fontMetrics().lineSpacing();
                    for (const QString &line : text.split(QLatin1Char('\n'))) {
                        if (line.startsWith(QLatin1Char('/')))
                            shown.pathWidth = std::max(shown.pathWidth, label->fontMetrics().horizontalAdvance(line));
                    }
                }
            }
            box->button(QMessageBox::Ok)->click();
        });
        MessageBoxNotifier("Ларитон").showMessage(text);
        return shown;
    }

private slots:
    void typedMarkupIsShownAsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("bold, italic and a link") << QStringLiteral(
            "Сайт успешно создан. Он находится в дирректории \"/tmp/<b>BOLD<i>italic <a href=http:evil.example>click me !!");
        QTest::newRow("an entity") << QStringLiteral("a &amp; b &lt;c&gt;");
        QTest::newRow("plain Russian text") << QStringLiteral("Введите название создаваемой папки с сайтом!");
    }

    void typedMarkupIsShownAsText()
    {
        QFETCH(QString, text);
        const Shown shown = show(text);
        QCOMPARE(shown.title, QStringLiteral("Ларитон"));
        QCOMPARE(shown.format, Qt::PlainText);
        QCOMPARE(shown.labelText, text);
        QCOMPARE(shown.labelFormat, Qt::PlainText);
    }

    // A path on a line of its own, longer than the width a box wraps its text at, with a
    // space and hyphens where a line could break.
    void aPathOnItsOwnLineIsShownWhole()
    {
        const QString path = QStringLiteral(
            "/home/участник-проекта/Мои документы/Ларитон/"
            "lariton_5.0.1-1+p0123abcd+p89abcdef_amd64.deb");
        const QString text = QStringLiteral(
                                 "Новый проект создан!\nРаздавайте этот пакет: он устанавливает "
                                 "программу с Вашими ссылками.\n")
                             + path;
        const Shown shown = show(text);
        QCOMPARE(shown.labelText, text);
        const int pathWidth = shown.pathWidth;
        QVERIFY(pathWidth > 0);
        QVERIFY2(shown.labelWidth >= pathWidth,
                 qPrintable(QStringLiteral("%1 < %2").arg(shown.labelWidth).arg(pathWidth)));
        // Three lines at most: none of them broken in two.
        QVERIFY2(shown.labelHeight < 4 * shown.lineHeight,
                 qPrintable(QStringLiteral("%1 px for lines of %2 px").arg(shown.labelHeight).arg(shown.lineHeight)));
    }
};

QTEST_MAIN(MessageBoxNotifierTest)
#include "tst_message_box_notifier.moc"
