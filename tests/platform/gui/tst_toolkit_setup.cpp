/*
 * Checks two effects of ToolkitSetup. installRussianToolkitTexts must make the standard context
 * menus of both Qt text boxes Russian. quietWebEngineStartupReport must enable info messages from
 * qt.webenginecontext only when LARITON_WEBENGINE_LOG is 1, not when it is unset or 0, and must
 * leave its warnings enabled.
 */
#include "ToolkitSetup.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

// The texts of a context menu's entries, without separators and accelerator marks.
QStringList entries(QMenu *menu)
{
    // The tab and anything after it, such as the shortcut text, are cut off, so only the words of
    // each entry are checked.
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    }
    return texts;
}

} // namespace

class ToolkitSetupTest final : public QObject {
    Q_OBJECT

private slots:
    // The menus of both kinds of text box speak Russian, whatever the desktop's language.
    void textBoxMenusSpeakRussian()
    {
        QVERIFY2(installRussianToolkitTexts(*qApp), "qtbase_ru is not installed (qt6-translations-l10n)");
        QPlainTextEdit box(QStringLiteral("текст"));
        QLineEdit line(QStringLiteral("текст"));
        // Standard context menus belong to the caller, hence the unique_ptr.
        const std::unique_ptr<QMenu> boxMenu(box.createStandardContextMenu());
        const std::unique_ptr<QMenu> lineMenu(line.createStandardContextMenu());
        const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
        for (const QStringList &texts : {entries(boxMenu.get()), entries(lineMenu.get())}) {
            // Each menu needs at least six entries, and every entry must contain a Cyrillic
            // letter. If one fails, the whole list is printed.
            QVERIFY(texts.size() >= 6);
            for (const QString &text : texts)
                QVERIFY2(text.contains(cyrillic), qPrintable(texts.join(QStringLiteral(", "))));
        }
    }

    void webEngineStartupReport_offUnlessAskedFor_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<bool>("reported");
        QTest::newRow("not set") << QByteArray() << false;
        QTest::newRow("1") << QByteArray("1") << true;
        QTest::newRow("0") << QByteArray("0") << false;
    }

    void webEngineStartupReport_offUnlessAskedFor()
    {
        QFETCH(QByteArray, variable);
        QFETCH(bool, reported);
        if (variable.isNull())
            qunsetenv("LARITON_WEBENGINE_LOG");
        else
            qputenv("LARITON_WEBENGINE_LOG", variable);
        // The test relies on the variable being read during this call, since it is unset again
        // before the category is checked.
        quietWebEngineStartupReport();
        qunsetenv("LARITON_WEBENGINE_LOG");
        // A category object with this name reflects the filter rules now in force.
        QLoggingCategory report("qt.webenginecontext");
        QCOMPARE(report.isInfoEnabled(), reported);
        QVERIFY(report.isWarningEnabled()); // its warnings always reach standard error
        // Resets the filter rules so that one row's setting does not carry into the next.
        QLoggingCategory::setFilterRules({});
    }
};

QTEST_MAIN(ToolkitSetupTest)
#include "tst_toolkit_setup.moc"
