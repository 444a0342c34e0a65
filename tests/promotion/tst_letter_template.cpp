/*
 * Checks two letter functions with Qt data-driven tests: initialLetterFields, which builds the
 * five letter boxes from three project settings, and fillLetter, which replaces @…@ placeholders
 * in a template with the boxes' text. Each test slot runs once per row that its _data slot adds,
 * and QFETCH reads the columns by name. The fill rows fix the rules: outer whitespace is trimmed,
 * case matters, matches go left to right without overlap, inserted text is not searched again, and
 * @LinkExe@ wins over its prefix @Link@.
 */
#include "LetterFixture.h"
#include "TestSettings.h"

#include "LetterTemplate.h"

#include <QTest>

namespace {

// Five distinct values, in the order greeting, download link, signature, site link, e-mail, so
// each placeholder's output can be told apart in the expected strings.
LetterFields sampleFields()
{
    return {QStringLiteral("Привет!"), QStringLiteral("http://dl.example/p.zip"), QStringLiteral("Иван"),
            QStringLiteral("http://site.example"), QStringLiteral("ivan@mail.example")};
}

} // namespace

class LetterTemplateTest final : public QObject {
    Q_OBJECT

private slots:
    void initialFieldsFromSettings_data();
    void initialFieldsFromSettings();
    void fill_data();
    void fill();
};

void LetterTemplateTest::initialFieldsFromSettings_data()
{
    // Columns are named after the setting keys they fill.
    QTest::addColumn<QString>("earnd");
    QTest::addColumn<QString>("earn");
    QTest::addColumn<QString>("email");
    QTest::addColumn<LetterFields>("expected");
    QTest::newRow("settings with values")
        << QStringLiteral("dl.example/p.zip") << QStringLiteral("site.example") << QStringLiteral("me@mail.example")
        << LetterFields{QStringLiteral("Уважаемый пользователь Интернета!"), QStringLiteral("http://dl.example/p.zip"),
                        QStringLiteral("Участник проекта Ларитон."), QStringLiteral("http://site.example"),
                        QStringLiteral("me@mail.example")};
    QTest::newRow("empty settings") << QString() << QString() << QString()
                                    << LetterFields{QStringLiteral("Уважаемый пользователь Интернета!"),
                                                    QStringLiteral("http://"),
                                                    QStringLiteral("Участник проекта Ларитон."),
                                                    QStringLiteral("http://"), QString()};
}

void LetterTemplateTest::initialFieldsFromSettings()
{
    QFETCH(QString, earnd);
    QFETCH(QString, earn);
    QFETCH(QString, email);
    QFETCH(LetterFields, expected);
    // Starts from the defaults, so only the three keys set below vary between rows.
    ProjectSettings settings = defaultProjectSettings();
    setSetting(settings, QStringLiteral("earnd"), earnd);
    setSetting(settings, QStringLiteral("earn"), earn);
    setSetting(settings, QStringLiteral("email"), email);
    QCOMPARE(initialLetterFields(settings), expected);
}

void LetterTemplateTest::fill_data()
{
    QTest::addColumn<QString>("letterTemplate");
    QTest::addColumn<LetterFields>("fields");
    QTest::addColumn<QString>("expected");

    // The fixture has every placeholder, @LinkExe@ twice, on lines ending in CRLF; the expected
    // text keeps those line ends.
    QTest::newRow("every placeholder, @LinkExe@ twice") << letterFixture() << sampleFields()
                                                        << QStringLiteral(
                                                               "Привет!\r\n"
                                                               "Скачайте программу: http://dl.example/p.zip\r\n"
                                                               "Подробности: http://site.example\r\n"
                                                               "Ещё раз ссылка: http://dl.example/p.zip\r\n"
                                                               "Пишите: ivan@mail.example\r\n"
                                                               "Иван");

    LetterFields spaced = sampleFields();
    spaced.greeting = QStringLiteral("   Добрый  день!  ");
    spaced.signature = QStringLiteral("\tИван ");
    // Only leading and trailing whitespace goes, tabs included; the double space inside the
    // greeting stays.
    QTest::newRow("only outer spaces go")
        << QStringLiteral("[@Obrach@][@myName@]") << spaced << QStringLiteral("[Добрый  день!][\tИван]");

    LetterFields signatureIsLink = sampleFields();
    signatureIsLink.signature = QStringLiteral("@Link@");
    // A signature that is exactly "@Link@" turns into the site link, unlike the e-mail case below.
    QTest::newRow("signature typed as @Link@ becomes the site link")
        << QStringLiteral("@Link@|@myName@") << signatureIsLink
        << QStringLiteral("http://site.example|http://site.example");

    LetterFields emailIsGreeting = sampleFields();
    emailIsGreeting.email = QStringLiteral("@Obrach@");
    // An e-mail typed as a placeholder is inserted as literal text.
    QTest::newRow("e-mail typed as @Obrach@ stays")
        << QStringLiteral("@Obrach@|@Email@") << emailIsGreeting << QStringLiteral("Привет!|@Obrach@");

    LetterFields selfReference = sampleFields();
    selfReference.greeting = QStringLiteral("@Obrach@@Obrach@");
    // Each template @Obrach@ is replaced once; the inserted "@Obrach@@Obrach@" is not expanded
    // again, so four copies come out.
    QTest::newRow("inserted text is not searched again for its own placeholder")
        << QStringLiteral("@Obrach@ @Obrach@") << selfReference << QStringLiteral("@Obrach@@Obrach@ @Obrach@@Obrach@");

    // @LinkExe@ is matched whole; in "@Link@Exe@" only @Link@ matches, leaving "Exe@".
    QTest::newRow("@LinkExe@ is not eaten by @Link@")
        << QStringLiteral("@LinkExe@ @Link@ @Link@Exe@") << sampleFields()
        << QStringLiteral("http://dl.example/p.zip http://site.example http://site.exampleExe@");

    // Only the exact spelling @Email@ is replaced.
    QTest::newRow("case matters") << QStringLiteral("@obrach@ @EMAIL@ @Email@") << sampleFields()
                                  << QStringLiteral("@obrach@ @EMAIL@ ivan@mail.example");

    // Default LetterFields are all empty, so each placeholder disappears and only the fixed text
    // and CRLFs remain.
    QTest::newRow("empty boxes remove their placeholders")
        << letterFixture() << LetterFields()
        << QStringLiteral("\r\nСкачайте программу: \r\nПодробности: \r\nЕщё раз ссылка: \r\nПишите: \r\n");

    // The first eight characters "@Obrach@" match; their closing @ is used up, so the remaining
    // "Obrach@" cannot match.
    QTest::newRow("overlapping occurrences left to right")
        << QStringLiteral("@Obrach@Obrach@") << sampleFields() << QStringLiteral("Привет!Obrach@");
}

void LetterTemplateTest::fill()
{
    QFETCH(QString, letterTemplate);
    QFETCH(LetterFields, fields);
    QFETCH(QString, expected);
    QCOMPARE(fillLetter(letterTemplate, fields), expected);
}

// Runs the tests with a QCoreApplication; the moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_GUILESS_MAIN(LetterTemplateTest)
#include "tst_letter_template.moc"
