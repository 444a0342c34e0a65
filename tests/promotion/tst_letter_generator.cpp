#include "EventLog.h"
#include "ScratchLeftover.h"
#include "LetterFixture.h"
#include "TestFiles.h"

#include "LetterGenerator.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

LetterFields sampleFields()
{
    return {QStringLiteral("Привет!"), QStringLiteral("http://dl.example/p.zip"), QStringLiteral("Иван"),
            QStringLiteral("http://site.example"), QStringLiteral("ivan@mail.example")};
}

LetterGenerator::TemplateSource fixtureSource()
{
    return [] { return std::optional<QString>(letterFixture()); };
}

} // namespace

class LetterGeneratorTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void writesOpensAndConfirmsInOrder();
    void secondGenerationReplacesTheFirst();
    void unwritableFileStopsBeforeHiding_data();
    void unwritableFileStopsBeforeHiding();
    void missingWorkingFolderIsMadeFirst();
    void charactersOutsideWindows1251_areWrittenAsTheyAre();
    void refusedOpening_saysWhereTheLetterIs();
    void missingTemplateWritesNothing();
    void leftoversOfAKilledWriteGo();

private:
    QTemporaryDir m_dir;
    EventLog m_log;
    const std::function<void()> m_hide = [this] { m_log.events << QStringLiteral("<hide>"); };
};

void LetterGeneratorTest::init()
{
    QVERIFY(m_dir.isValid());
    QFile::remove(m_dir.filePath(QStringLiteral("email.txt")));
    m_log.events.clear();
}

void LetterGeneratorTest::writesOpensAndConfirmsInOrder()
{
    const LetterGenerator generator(m_log.opener, m_log.notifier, WorkingFolder(m_dir.path()), fixtureSource());
    const QString path = m_dir.path() + QStringLiteral("/email.txt");
    QCOMPARE(generator.letterPath(), path);

    QVERIFY(generator.generate(sampleFields(), m_hide));

    QCOMPARE(readFile(path), fillLetter(letterFixture(), sampleFields()).toUtf8() + "\r\n");
    QCOMPARE(m_log.events, (QStringList{QStringLiteral("<hide>"), QStringLiteral("open ") + path,
                                        QStringLiteral("Письмо успешно сгенерировано. Теперь Вы его можете вставлять в "
                                                       "Email сообщения кандидатам в участники проекта"),
                                        QStringLiteral("<beep>")}));
}

void LetterGeneratorTest::secondGenerationReplacesTheFirst()
{
    int templateReads = 0;
    const LetterGenerator generator(m_log.opener, m_log.notifier, WorkingFolder(m_dir.path()), [&] {
        ++templateReads;
        return std::optional<QString>(letterFixture());
    });
    LetterFields longer = sampleFields();
    longer.greeting = QString(500, QChar(0x0416)); // far longer than the second letter
    QVERIFY(generator.generate(longer, m_hide));
    QVERIFY(generator.generate(sampleFields(), m_hide));

    // Each generation starts from the unchanged template.
    QCOMPARE(templateReads, 2);
    QCOMPARE(readFile(generator.letterPath()), fillLetter(letterFixture(), sampleFields()).toUtf8() + "\r\n");
    QCOMPARE(m_log.events.count(QStringLiteral("<beep>")), 2);
}

void LetterGeneratorTest::unwritableFileStopsBeforeHiding_data()
{
    QTest::addColumn<QString>("blocker"); // what is put in the way, relative to the temp dir
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("start"); // how the message begins; <letter> and <folder> stand for the paths
    // Tests run as root, for whom a read-only folder is no obstacle; a folder that is
    // really a file, or a folder where the letter should go, stops anyone.
    QTest::newRow("working folder is a file")
        << QStringLiteral("file") << QStringLiteral("file")
        << QStringLiteral("Не удалось создать рабочую папку программы «<folder>»: ");
    QTest::newRow("a folder named email.txt")
        << QStringLiteral("dir") << QString() << QStringLiteral("Не удалось записать письмо в файл «<letter>»: ");
}

void LetterGeneratorTest::unwritableFileStopsBeforeHiding()
{
    QFETCH(QString, blocker);
    QFETCH(QString, folder);
    QFETCH(QString, start);
    QTemporaryDir dir;
    QString letterFolder = dir.path();
    if (blocker == QStringLiteral("file")) {
        QFile file(dir.filePath(folder));
        QVERIFY(file.open(QIODevice::WriteOnly));
        letterFolder = dir.filePath(folder);
    } else {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("email.txt")));
    }
    const LetterGenerator generator(m_log.opener, m_log.notifier, WorkingFolder(letterFolder), fixtureSource());

    QVERIFY(!generator.generate(sampleFields(), m_hide));

    // One message naming the file or folder and a reason; not hidden, nothing opened, no beep.
    QCOMPARE(m_log.events.size(), 1);
    const QString message = m_log.events.first();
    start.replace(QStringLiteral("<letter>"), QDir::toNativeSeparators(generator.letterPath()))
        .replace(QStringLiteral("<folder>"), QDir::toNativeSeparators(letterFolder));
    QVERIFY2(message.startsWith(start), qPrintable(message));
    const QString reason = message.section(QStringLiteral("»: "), 1).section(QLatin1Char('\n'), 0, 0);
    QVERIFY2(reason.size() > 2, qPrintable(message));
    QCOMPARE(QFileInfo(letterFolder).isFile(), blocker == QStringLiteral("file"));
}

// A working folder that is not there yet (the first letter of an installed program)
// is made, with the folders above it.
void LetterGeneratorTest::missingWorkingFolderIsMadeFirst()
{
    const QString folder = m_dir.filePath(QStringLiteral("Documents/Ларитон"));
    const LetterGenerator generator(m_log.opener, m_log.notifier, WorkingFolder(folder), fixtureSource());

    QVERIFY(generator.generate(sampleFields(), m_hide));

    QCOMPARE(generator.letterPath(), folder + QStringLiteral("/email.txt"));
    QCOMPARE(readFile(generator.letterPath()), fillLetter(letterFixture(), sampleFields()).toUtf8() + "\r\n");
    QCOMPARE(m_log.events.at(1), QStringLiteral("open ") + generator.letterPath());
}

// The letter is UTF-8, so whatever the participant typed stays as typed.
void LetterGeneratorTest::charactersOutsideWindows1251_areWrittenAsTheyAre()
{
    const LetterGenerator generator(m_log.opener, m_log.notifier, WorkingFolder(m_dir.path()), fixtureSource());
    LetterFields fields = sampleFields();
    fields.signature = QStringLiteral("Иван ☺ 漢 ☺ 😀");

    QVERIFY(generator.generate(fields, m_hide));

    const QByteArray written = readFile(generator.letterPath());
    QVERIFY(written.endsWith(QStringLiteral("\r\nИван ☺ 漢 ☺ 😀\r\n").toUtf8()));
    QCOMPARE(QString::fromUtf8(written).count(QStringLiteral("\r\n")), 6);
    QCOMPARE(m_log.events.size(), 4); // hidden, opened, confirmed, beep: nothing else to say
}

// The desktop would not open the letter: no claim of success, but where the letter is.
void LetterGeneratorTest::refusedOpening_saysWhereTheLetterIs()
{
    const LetterGenerator generator(m_log.opener, m_log.notifier, WorkingFolder(m_dir.path()), fixtureSource());
    m_log.opener.refusal = failureOf(Failure::What::OpenerMissing);

    QVERIFY(generator.generate(sampleFields(), m_hide));

    QCOMPARE(readFile(generator.letterPath()), fillLetter(letterFixture(), sampleFields()).toUtf8() + "\r\n");
    QCOMPARE(m_log.events.size(), 3); // no beep
    QCOMPARE(m_log.events.at(1), QStringLiteral("open ") + generator.letterPath());
    const QString message = m_log.events.at(2);
    QCOMPARE(message, QStringLiteral("Письмо записано в файл «%1», но открыть его не удалось: "
                                     "не найдена программа xdg-open, которой рабочий стол открывает "
                                     "ссылки и файлы (её ставит пакет xdg-utils). Откройте этот файл сами "
                                     "в любом текстовом редакторе.")
                          .arg(QDir::toNativeSeparators(generator.letterPath())));
}

void LetterGeneratorTest::missingTemplateWritesNothing()
{
    const LetterGenerator generator(m_log.opener, m_log.notifier, WorkingFolder(m_dir.path()),
                                    [] { return std::optional<QString>(); });
    QVERIFY(!generator.generate(sampleFields(), m_hide));
    QVERIFY(!QFile::exists(generator.letterPath()));
    QCOMPARE(m_log.events.size(), 1);
    QVERIFY(m_log.events.first().contains(QStringLiteral("EMAIL.TXT")));
}

// What a run killed while it wrote the letter left goes with the next letter; a file of
// the participant's with a name like a temporary one stays.
void LetterGeneratorTest::leftoversOfAKilledWriteGo()
{
    QTemporaryDir dir;
    QVERIFY(!leaveKilledWritersFolder(dir.path(), QStringLiteral("email.txt")).isEmpty());
    writeFile(dir.filePath(QStringLiteral("email.txt.AbCdEf")), "the participant's");
    const LetterGenerator generator(m_log.opener, m_log.notifier, WorkingFolder(dir.path()), fixtureSource());
    QVERIFY(generator.generate(sampleFields(), m_hide));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{"email.txt", "email.txt.AbCdEf"}));
}

QTEST_GUILESS_MAIN(LetterGeneratorTest)
#include "tst_letter_generator.moc"
