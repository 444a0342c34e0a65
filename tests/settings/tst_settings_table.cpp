#include "AdLines.h"
#include "Placeholders.h"
#include "TestSettings.h"

#include <QTest>

class SettingsTableTest : public QObject {
    Q_OBJECT

private slots:
    void registeredKeysAreTheTwentySixInIndexOrder()
    {
        ProjectSettings s;
        s[3].value = QStringLiteral("kept");
        registerSettingKeys(s);
        QCOMPARE(s[1].key, QStringLiteral("earn"));
        QCOMPARE(s[6].key, QStringLiteral("wmmail"));
        QCOMPARE(s[12].key, QStringLiteral("uniqpaid"));
        QCOMPARE(s[26].key, QStringLiteral("nizrec"));
        QCOMPARE(s[3].value, QStringLiteral("kept"));
        for (int i : {0, 27, 28, 29, 30})
            QVERIFY(s[i].key.isEmpty());
    }

    void defaultsKeepSharedLinksShared()
    {
        const ProjectSettings s = defaultProjectSettings();
        for (int i = ProjectSettings::kFirst; i <= ProjectSettings::kLast; ++i) {
            if (s[i].key != QLatin1String("email"))
                QVERIFY2(!s[i].value.isEmpty(), qPrintable(s[i].key));
        }
        QCOMPARE(lookupSetting(s, "scents"), lookupSetting(s, "soft"));
        QCOMPARE(lookupSetting(s, "link3"), lookupSetting(s, "soft"));
        QCOMPARE(lookupSetting(s, "link4"), lookupSetting(s, "partnerka"));
        QCOMPARE(lookupSetting(s, "text1"), QStringLiteral("Платные опросы"));
        QCOMPARE(lookupSetting(s, "text4"), QStringLiteral("Каталог Партнёрок"));

        const AdList ads = ::parseAdLines(s);
        QCOMPARE(ads.size(), 3);
        QCOMPARE(ads[0].text, QStringLiteral("10000 CD, DVD - ДИСКОВ. ДОСТАВКА ПОЧТОЙ!!"));
        QCOMPARE(ads[1].text, QStringLiteral("ПОРТА-РУ - ЦИФРОВАЯ ТЕХНИКА"));
        QCOMPARE(ads[2].text, QStringLiteral("МЕГАПЛАТЁЖНАЯ СИСТЕМА RUPAY."));
        for (const AdEntry &ad : ads) {
            QVERIFY(!ad.link.isEmpty());
            QVERIFY(!ad.link.startsWith(QLatin1String("http")));
        }
    }

    void lookupIsExactAndTakesTheLastMatch()
    {
        ProjectSettings s = defaultProjectSettings();
        QCOMPARE(lookupSetting(s, "EARN"), QString());
        QCOMPARE(lookupSetting(s, "link5"), QString());
        s[20].key = QStringLiteral("earn");
        s[20].value = QStringLiteral("later.example");
        QCOMPARE(lookupSetting(s, "earn"), QStringLiteral("later.example"));

        setSetting(s, "earn", "both.example");
        QCOMPARE(s[1].value, QStringLiteral("both.example"));
        QCOMPARE(s[20].value, QStringLiteral("both.example"));

        const ProjectSettings before = s;
        setSetting(s, "nosuchkey", "x");
        setSetting(s, "EARN", "x");
        QCOMPARE(s, before);
    }

    void expandPlaceholders_data()
    {
        QTest::addColumn<QString>("earn");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("expected");

        QTest::newRow("lower case stays") << "a.ru" << "m@a.ru" << "%earn%" << "%earn%";
        QTest::newRow("unknown key stays") << "a.ru" << "m@a.ru" << "x%LINK5%y" << "x%LINK5%y";
        QTest::newRow("earnd is not earn+D") << "a.ru" << "m@a.ru" << "<a href=\"http://%EARND%\">"
                                             << "<a href=\"http://d.ru/get\">";
        QTest::newRow("every occurrence") << "a.ru" << "m" << "%EARN%,%EARN%%EARN%" << "a.ru,a.rua.ru";
        QTest::newRow("empty value removes") << "a.ru" << "" << "[%EMAIL%]" << "[]";
        QTest::newRow("higher index inside value expands") << "site/%EMAIL%" << "m@a.ru" << "%EARN%" << "site/m@a.ru";
        QTest::newRow("lower index inside value stays") << "a.ru" << "x%EARN%" << "%EMAIL%" << "x%EARN%";
        QTest::newRow("markup stays text") << "a.ru\"><script>alert(1)</script>" << "m" << "<a href=\"http://%EARN%\">"
            << "<a href=\"http://a.ru&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;\">";
        QTest::newRow("ampersand and quote") << "a.ru/?a=1&b='2'" << "m" << "%EARN%" << "a.ru/?a=1&amp;b=&#39;2&#39;";
        QTest::newRow("cyrillic") << "сайт.рф" << "m" << "На %EARN%!" << "На сайт.рф!";
    }

    void expandPlaceholders()
    {
        QFETCH(QString, earn);
        QFETCH(QString, email);
        QFETCH(QString, page);
        QFETCH(QString, expected);
        ProjectSettings s = defaultProjectSettings();
        setSetting(s, "earn", earn);
        setSetting(s, "earnd", "d.ru/get");
        setSetting(s, "email", email);
        QCOMPARE(::expandPlaceholders(s, page), expected);
    }

    void parseAdLines_data()
    {
        QTest::addColumn<QString>("nizrec");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("links");

        QTest::newRow("two entries") << "A(x)B(y)" << QStringList{"A", "B"} << QStringList{"x", "y"};
        QTest::newRow("trailing text dropped") << "A(x)B" << QStringList{"A"} << QStringList{"x"};
        QTest::newRow("close without open") << "A)" << QStringList{"A"} << QStringList{""};
        QTest::newRow("inner spaces kept") << "A (x) B(y)" << QStringList{"A ", " B"} << QStringList{"x", "y"};
        QTest::newRow("outer spaces trimmed") << "   A(x)  " << QStringList{"A"} << QStringList{"x"};
        QTest::newRow("tabs are not trimmed") << "\tA(x)" << QStringList{"\tA"} << QStringList{"x"};
        QTest::newRow("second open dropped") << "A(x(y)" << QStringList{"A"} << QStringList{"xy"};
        QTest::newRow("empty") << "" << QStringList{} << QStringList{};
        QTest::newRow("all spaces") << "     " << QStringList{} << QStringList{};
        QTest::newRow("empty text") << "(x)" << QStringList{""} << QStringList{"x"};
    }

    void parseAdLines()
    {
        QFETCH(QString, nizrec);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, links);
        const AdList ads = ::parseAdLines(nizrec);
        QStringList gotTexts, gotLinks;
        for (const AdEntry &ad : ads) {
            gotTexts << ad.text;
            gotLinks << ad.link;
        }
        QCOMPARE(gotTexts, texts);
        QCOMPARE(gotLinks, links);
    }
};

QTEST_GUILESS_MAIN(SettingsTableTest)
#include "tst_settings_table.moc"
