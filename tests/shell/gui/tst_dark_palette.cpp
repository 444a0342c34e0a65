// The windows under a dark desktop theme: every text the program puts on a background of
// its own has a colour of its own that shows on it.

#include "CurrentPageFile.h"
#include "LetterWindow.h"
#include "RecordingLinkOpener.h"
#include "RecordingNotifier.h"
#include "SiteWindow.h"
#include "TestSettings.h"
#include "WebEngineTestMain.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

namespace {

QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(42, 42, 42));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    return dark;
}

bool shows(const QColor &text, const QColor &background)
{
    return qAbs(qGray(text.rgb()) - qGray(background.rgb())) >= 90;
}

// The background a text-less-box widget draws on: its own, or that of the nearest widget
// above it that fills its background.
QColor backgroundOf(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(QPalette::Window);
    }
    return widget->palette().color(QPalette::Window);
}

// Every box, label and check box of `window` whose colours the program set, described
// where its text would not show.
QStringList unreadable(const QWidget *window)
{
    QStringList found;
    const QPalette desktop = QApplication::palette();
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        const QPalette colours = widget->palette();
        const QString name = widget->objectName().isEmpty() ? widget->metaObject()->className() : widget->objectName();
        const bool box = qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget)
                         || qobject_cast<const QComboBox *>(widget);
        if (box && colours.color(QPalette::Base) != desktop.color(QPalette::Base)) {
            if (!shows(colours.color(QPalette::Text), colours.color(QPalette::Base)))
                found << name + QStringLiteral(": text");
            if (!shows(colours.color(QPalette::HighlightedText), colours.color(QPalette::Highlight)))
                found << name + QStringLiteral(": selection");
        }
        const auto *label = qobject_cast<const QLabel *>(widget);
        const bool text =
            (label && !label->text().isEmpty())
            || (qobject_cast<const QAbstractButton *>(widget) && !qobject_cast<const QPushButton *>(widget));
        if (text && !qobject_cast<const QPushButton *>(widget->parentWidget())
            && backgroundOf(widget) != desktop.color(QPalette::Window)
            && !shows(colours.color(QPalette::WindowText), backgroundOf(widget)))
            found << name + QStringLiteral(": on its background");
    }
    return found;
}

} // namespace

class DarkPaletteTest final : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    RecordingNotifier notifier;
    RecordingLinkOpener opener;

private slots:
    void initTestCase() { QApplication::setPalette(darkPalette()); }

    void siteConstructor_everyBoxReadable()
    {
        CurrentPageFile currentPage(WorkingFolder(folder.path()), notifier);
        const ProjectSettings settings = defaultProjectSettings();
        SiteWindow window(settings, notifier, currentPage, WorkingFolder(folder.path()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Panes are made when first shown: every tab once, so every box is there to be read.
        for (int tab = 0; tab < 8; ++tab) {
            auto *button = window.findChild<QWidget *>(QStringLiteral("BB_%1").arg(tab));
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        }
        QVERIFY(window.findChildren<QPlainTextEdit *>().size() >= 2); // the heading boxes, at least
        const QStringList found = unreadable(&window);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral(", "))));
    }

    void letterWindow_everyTextReadable()
    {
        const ProjectSettings settings = defaultProjectSettings();
        auto *window = new LetterWindow(settings, LetterGenerator(opener, notifier, WorkingFolder(folder.path())));
        const std::unique_ptr<LetterWindow> owner(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QStringList found = unreadable(window);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral(", "))));
    }
};

LARITON_WEBENGINE_TEST_MAIN(DarkPaletteTest)
#include "tst_dark_palette.moc"
