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
};

QTEST_MAIN(MessageBoxNotifierTest)
#include "tst_message_box_notifier.moc"
