/*
 * Checks the settings table and the code built on it: which keys registerSettingKeys puts at which
 * index, the defaults, exact last-match lookup and all-match assignment, placeholder expansion
 * with its escaping and length limit, the length counting and runaway check that work without
 * expanding, the ad-line parser, and the key=value assignment reader. Most tests start from
 * defaultProjectSettings and change it through setSetting, so they rely on the default keys earn,
 * earnd, email, soft, earnp and nizrec being there. Expansion results are taken from both
 * expandPlaceholders and expandPlaceholdersWithin, which must agree whenever no limit is reached.
 */
#include "AdLines.h"
#include "FailureChecks.h"
#include "PlaceholderGrowth.h"
#include "Placeholders.h"
#include "SettingsAssignments.h"
#include "TestSettings.h"

#include <QTest>

class SettingsTableTest : public QObject {
    Q_OBJECT

private slots:
    // registerSettingKeys fills keys at indexes 1 to 26 and leaves values alone: the value put at
    // index 3 beforehand survives, and indexes 0 and 27 to 30 stay without a key, so the table has
    // at least 31 slots.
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

    // Keys match case-sensitively, so "EARN" finds nothing, and an unknown key gives an empty
    // string. With "earn" at both index 1 and 20, lookup returns the value at 20 while setSetting
    // writes both; an unknown or wrongly cased key leaves the table unchanged.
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

    // Only upper-case %KEY% is replaced, and the whole key must match, so %EARND% takes earnd's
    // value rather than earn's followed by "D". Values are HTML-escaped, including the apostrophe
    // as &#39;. A placeholder inside a value expands only when it names a higher-index key: earn
    // holding %EMAIL% expands, email holding %EARN% stays literal.
    void expandPlaceholders_data()
    {
        QTest::addColumn<QString>("earn");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("expected");

        QTest::newRow("lower case stays") << "a.ru"
                                          << "m@a.ru"
                                          << "%earn%"
                                          << "%earn%";
        QTest::newRow("unknown key stays") << "a.ru"
                                           << "m@a.ru"
                                           << "x%LINK5%y"
                                           << "x%LINK5%y";
        QTest::newRow("earnd is not earn+D") << "a.ru"
                                             << "m@a.ru"
                                             << "<a href=\"http://%EARND%\">"
                                             << "<a href=\"http://d.ru/get\">";
        QTest::newRow("every occurrence") << "a.ru"
                                          << "m"
                                          << "%EARN%,%EARN%%EARN%"
                                          << "a.ru,a.rua.ru";
        QTest::newRow("empty value removes") << "a.ru"
                                             << ""
                                             << "[%EMAIL%]"
                                             << "[]";
        QTest::newRow("higher index inside value expands") << "site/%EMAIL%"
                                                           << "m@a.ru"
                                                           << "%EARN%"
                                                           << "site/m@a.ru";
        QTest::newRow("lower index inside value stays") << "a.ru"
                                                        << "x%EARN%"
                                                        << "%EMAIL%"
                                                        << "x%EARN%";
        QTest::newRow("markup stays text") << "a.ru\"><script>alert(1)</script>"
                                           << "m"
                                           << "<a href=\"http://%EARN%\">"
                                           << "<a href=\"http://a.ru&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;\">";
        QTest::newRow("ampersand and quote") << "a.ru/?a=1&b='2'"
                                             << "m"
                                             << "%EARN%"
                                             << "a.ru/?a=1&amp;b=&#39;2&#39;";
        QTest::newRow("cyrillic") << "сайт.рф"
                                  << "m"
                                  << "На %EARN%!"
                                  << "На сайт.рф!";
    }

    // Each row sets earn, earnd and email on the defaults; value_or turns a refusal into a text no
    // row expects, so the limited expansion must succeed and match the unlimited one.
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
        QCOMPARE(expandPlaceholdersWithin(s, page).value_or("<refused>"), expected);
    }

    // The limit applies to the page and to every intermediate text, not only the result: with 8
    // the final 6 characters would fit but the 9-character middle step does not, so the whole
    // expansion is refused; with 5 the 6-character page is refused before any replacement.
    void expansionStopsAtItsLimit_data()
    {
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("expected"); // null: refused
        // "%EARN%" (6) becomes "ab%EMAIL%" (9), then "abxxxx" (6).
        QTest::newRow("every step within") << 9 << "abxxxx";
        QTest::newRow("a middle step too long") << 8 << QString();
        QTest::newRow("the page itself too long") << 5 << QString();
    }

    // A null expected means refusal, so has_value must equal !isNull; an empty but non-null
    // expected would still demand a value.
    void expansionStopsAtItsLimit()
    {
        QFETCH(int, maxLength);
        QFETCH(QString, expected);
        ProjectSettings s = defaultProjectSettings();
        setSetting(s, "earn", "ab%EMAIL%");
        setSetting(s, "email", "xxxx");
        const std::optional<QString> result = expandPlaceholdersWithin(s, "%EARN%", maxLength);
        QCOMPARE(result.has_value(), !expected.isNull());
        if (result)
            QCOMPARE(*result, expected);
    }

    // 196 KB of settings that would make the bonus page larger than 4 GB.
    static ProjectSettings runawaySettings()
    {
        // Each value stays at most 65,535 characters (65,535; 6 × 10,922 = 65,532; 7 × 9,362 =
        // 65,534), yet email expands to 10,922 × 65,535 = 715,773,270 characters and earnp to
        // 9,362 times that, about 6.7 trillion.
        ProjectSettings s = defaultProjectSettings();
        setSetting(s, "soft", QString(65535, QLatin1Char('x')));
        setSetting(s, "email", QString("%SOFT%").repeated(10922));
        setSetting(s, "earnp", QString("%EMAIL%").repeated(9362));
        return s;
    }

    // The page naming %EARNP% is refused under the default limit, while the same settings on a
    // page naming only earn expand normally, so the refusal follows the placeholder used, not the
    // settings as a whole.
    void runawayExpansionIsRefusedBeforeItGrows()
    {
        const ProjectSettings s = runawaySettings();
        QVERIFY(!expandPlaceholdersWithin(s, "<p>%EARNP%</p>").has_value());
        // The same settings on a page without the runaway placeholder are fine.
        QCOMPARE(expandPlaceholdersWithin(s, "<p>%EARN%</p>").value_or("<refused>"),
                 "<p>" + lookupSetting(s, "earn") + "</p>");
    }

    // Rows cover a higher-index placeholder used twice, lower and same index staying literal, a
    // three-level chain whose last value needs escaping, escaping that lengthens a value, and an
    // empty value removing its placeholder.
    void settingLengthsAreCountedWithoutExpanding_data()
    {
        QTest::addColumn<QStringList>("assignments"); // key=value
        QTest::newRow("defaults") << QStringList{};
        QTest::newRow("higher index inside, twice") << QStringList{"earn=a%EMAIL%b%EMAIL%", "email=m@x.ru"};
        QTest::newRow("lower and same index stay") << QStringList{"email=%EARN%%EMAIL%", "earn=e"};
        QTest::newRow("chain of three") << QStringList{"earn=%EARNP%%EARNP%", "earnp=%SOFT%-%SOFT%", "soft=<&'\">"};
        QTest::newRow("escaped characters") << QStringList{"nizrec=a&b<c>d\"e'f"};
        QTest::newRow("empty value removes") << QStringList{"earn=[%EMAIL%]", "email="};
    }

    // expandedSettingLengths is indexed by setting index; each entry must equal the length of
    // expanding the lone placeholder "%KEY%", built by upper-casing the key. Entries are doubles,
    // which can hold counts in the trillions like those of runawaySettings.
    void settingLengthsAreCountedWithoutExpanding()
    {
        QFETCH(QStringList, assignments);
        ProjectSettings s = defaultProjectSettings();
        for (const QString &a : assignments)
            setSetting(s, a.section('=', 0, 0), a.section('=', 1));
        const auto lengths = expandedSettingLengths(s);
        for (int i = ProjectSettings::kFirst; i <= ProjectSettings::kLast; ++i) {
            const QString lone = '%' + s[i].key.toUpper() + '%';
            QCOMPARE(lengths[size_t(i)], double(::expandPlaceholders(s, lone).size()));
        }
    }

    // With soft at 65,535 characters, eight copies give email 524,280 characters and nine give
    // 589,815, so the threshold lies between them. named is the key expected inside «» in the
    // message; null means no problem is expected.
    void runawaySettingsAreNamed_data()
    {
        QTest::addColumn<int>("copies"); // of "%SOFT%" in email, soft being 65,535 characters
        QTest::addColumn<QString>("named");
        QTest::newRow("eight copies fit") << 8 << QString();
        QTest::newRow("nine copies do not") << 9 << "email";
    }

    // Besides the rows, runawaySettings must be named by earnp. The last check escapes every
    // character: 65,535 double quotes become &quot; each, 65,535 × 6 = 393,210 characters, below
    // the 524,280 that eight copies reach.
    void runawaySettingsAreNamed()
    {
        QFETCH(int, copies);
        QFETCH(QString, named);
        ProjectSettings s = defaultProjectSettings();
        setSetting(s, "soft", QString(65535, QLatin1Char('x')));
        setSetting(s, "email", QString("%SOFT%").repeated(copies));
        const std::optional<QString> problem = findRunawaySetting(s);
        QCOMPARE(problem.has_value(), !named.isNull());
        if (problem)
            QVERIFY2(problem->contains("«" + named + "»"), qPrintable(*problem));

        const std::optional<QString> issue = findRunawaySetting(runawaySettings());
        QVERIFY(issue && issue->contains("«earnp»"));
        // The longest plain value, every character escaped, is no runaway.
        setSetting(s, "email", QString());
        setSetting(s, "soft", QString(65535, QLatin1Char('"')));
        QVERIFY(!findRunawaySetting(s));
    }

    // Entries are text(link) pairs. Text after the last ')' is dropped, a ')' without '(' ends an
    // entry with an empty link, a second '(' inside a link is dropped with its text joined to the
    // link, and only spaces around the whole string are trimmed, not tabs or spaces between
    // entries.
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

    // Texts and links are compared as parallel lists, so both the count and the order of entries
    // are checked.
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

    // `key=value` lines: the first faulty line is named by its number, with the key or the
    // settings check's words; nothing is applied then.
    void faultyAssignmentLinesAreNamed_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<Failure::What>("what");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("detail"); // contained in the failure's detail
        QTest::newRow("no equals sign") << QByteArray("earn=a\r\n\r\nearnd\n") << Failure::What::LineWithoutEquals << 3
                                        << "";
        QTest::newRow("unknown key") << QByteArray("earn=a\rlink5=b\n") << Failure::What::UnknownSetting << 2
                                     << "link5";
        QTest::newRow("not storable") << QByteArray("soft=a\nearn=x\u263a\n") << Failure::What::LineNotStorable << 2
                                      << "«earn»";
        QTest::newRow("not UTF-8") << QByteArray("earn=\xff\n") << Failure::What::NotUtf8 << 0 << "";
    }

    // Any failure yields no settings at all, so valid lines before the faulty one are not partly
    // applied; count carries the line number, and saidOf gives the failure's words when the check
    // fails.
    void faultyAssignmentLinesAreNamed()
    {
        QFETCH(QByteArray, lines);
        QFETCH(Failure::What, what);
        QFETCH(int, line);
        QFETCH(QString, detail);
        const AssignmentsResult applied = applySettingAssignments(lines, defaultProjectSettings());
        QVERIFY(!applied.settings);
        QVERIFY(applied.failure);
        QCOMPARE(applied.failure->what, what);
        QCOMPARE(applied.failure->count, qint64(line));
        QVERIFY2(applied.failure->detail.contains(detail), saidOf(applied.failure));
    }

    // Blank lines are skipped, "\r\n" endings are accepted, and only the first '=' separates key
    // from value, so soft gets "b=c".
    void goodAssignmentsApply()
    {
        const AssignmentsResult applied =
            applySettingAssignments("earn=a.ru\r\n\nsoft=b=c\n", defaultProjectSettings());
        QVERIFY2(applied.settings, saidOf(applied.failure));
        QCOMPARE(applied.failure, std::nullopt);
        QCOMPARE(lookupSetting(*applied.settings, "earn"), QStringLiteral("a.ru"));
        QCOMPARE(lookupSetting(*applied.settings, "soft"), QStringLiteral("b=c"));
    }
};

QTEST_GUILESS_MAIN(SettingsTableTest)
#include "tst_settings_table.moc"
