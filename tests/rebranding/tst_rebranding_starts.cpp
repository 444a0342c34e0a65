// The starts of a rebranding, with the real program as separate processes in a folder
// of their own: the temporary copy, the first start with "CVT", and every other start.

#include "ProgramFolder.h"
#include "WebEngineTestMain.h"
#include "Wait.h"

#include <QCoreApplication>

namespace {

const QString kCreated = QStringLiteral("Новый проект создан!");

const QString kOldSettings = QStringLiteral("earn=old.example/site\nnizrec=Старая (old.example/ad)\n");
const QString kNewSettings = QStringLiteral("earn=new.example/мой\nemail=\nnizrec= Новая (new.example/ad) \n");

// The printed form of a copy carrying the defaults changed by `changes`.
QString printedWith(ProgramFolder &folder, const QString &changes)
{
    if (!folder.installProgramWithSettings(QStringLiteral("expected"), changes))
        return QStringLiteral("<could not make the expected copy>");
    QString printed = folder.printedSettings(QStringLiteral("expected"));
    QFile::remove(folder.filePath(QStringLiteral("expected")));
    return printed;
}

// A block cut short: start-up reports it after the rebranding's own steps and goes on
// with the defaults. Its message tells the test that start-up has got that far.
bool installProgramWithDamagedBlock(ProgramFolder &folder, const QString &name)
{
    if (!folder.installProgram(name))
        return false;
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::Append))
        return false;
    const QByteArray marker = QByteArray("INFA") + '>';
    return file.write(marker
                      + QByteArray("\x05\x00"
                                   "ab",
                                   4))
           == 9;
}

bool isDamagedBlockNotice(const QString &message)
{
    return message.contains(QStringLiteral("повреждён"));
}

} // namespace

class RebrandingStartsTest final : public QObject {
    Q_OBJECT

private slots:
    void aTemporaryCopyCompletesTheRebranding_data()
    {
        QTest::addColumn<bool>("mainFilePresent");
        // Left by a rebranding broken off after the running program wrote the copy,
        // or after the copy deleted the main file and before it put itself there.
        QTest::newRow("main file with the old settings beside it") << true;
        QTest::newRow("main file already deleted") << false;
    }

    void aTemporaryCopyCompletesTheRebranding()
    {
        QFETCH(bool, mainFilePresent);
        ProgramFolder folder;
        QVERIFY(folder.isValid());
        const QString expected = printedWith(folder, kNewSettings);
        if (mainFilePresent) {
            QVERIFY(folder.installProgramWithSettings("lariton", kOldSettings));
            QCOMPARE(folder.printedSettings("lariton"), printedWith(folder, kOldSettings));
        }
        QVERIFY(folder.installProgramWithSettings("_lariton", kNewSettings));

        QVERIFY(folder.start("_lariton") > 0);

        WAIT_VERIFY2(folder.messages().contains(kCreated), qPrintable(folder.state()), ProgramFolder::kWaitMs);
        QCOMPARE(folder.entries(), QStringList{"lariton"});
        QCOMPARE(folder.printedSettings("lariton"), expected);
        QCOMPARE(QFileInfo(folder.filePath("lariton")).permissions(),
                 QFileInfo(QStringLiteral(LARITON_EXECUTABLE)).permissions());
        // The rebranded program runs on after its message; it is the only one left.
        WAIT_COMPARE(folder.runningPrograms().size(), 1, ProgramFolder::kWaitMs);
        QCOMPARE(folder.messages(), QStringList{kCreated});
        QVERIFY(folder.endPrograms());
    }

    void onlyTheExactArgumentCvtFinishesARebranding_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("temporaryCopyLeft");
        QTest::addColumn<bool>("finishes");

        QTest::newRow("CVT, temporary copy left") << QStringList{"CVT"} << true << true;
        QTest::newRow("CVT, no temporary copy") << QStringList{"CVT"} << false << true;
        QTest::newRow("cvt") << QStringList{"cvt"} << true << false;
        QTest::newRow("CVT and another argument") << QStringList{"CVT", "x"} << true << false;
        QTest::newRow("CVT with a space") << QStringList{"CVT "} << true << false;
        // Qt takes its own options out of the command line; the role sees them all the same.
        QTest::newRow("Qt option, then CVT") << QStringList{"-reverse", "CVT"} << true << false;
        QTest::newRow("CVT, then Qt option") << QStringList{"CVT", "-reverse"} << true << false;
        // (An unknown option, "--start", would end the program at once: see the command line's tests.)
        QTest::newRow("another argument") << QStringList{"start"} << true << false;
        QTest::newRow("no argument") << QStringList{} << true << false;
    }

    void onlyTheExactArgumentCvtFinishesARebranding()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, temporaryCopyLeft);
        QFETCH(bool, finishes);
        ProgramFolder folder;
        QVERIFY(installProgramWithDamagedBlock(folder, "lariton"));
        if (temporaryCopyLeft)
            QVERIFY(folder.installProgramWithSettings("_lariton", kNewSettings));
        const QStringList before = folder.entries();

        QVERIFY(folder.start("lariton", arguments) > 0);

        // The notice about the block comes after the rebranding's steps of start-up.
        WAIT_VERIFY2(!folder.messages().isEmpty() && isDamagedBlockNotice(folder.messages().last()),
                     qPrintable(folder.state()), ProgramFolder::kWaitMs);
        const QStringList messages = folder.messages();
        if (finishes) {
            QCOMPARE(messages.size(), 2);
            QCOMPARE(messages.first(), kCreated);
            QCOMPARE(folder.entries(), QStringList{"lariton"});
        } else {
            QCOMPARE(messages.size(), 1);
            QCOMPARE(folder.entries(), before);
        }
        // Start-up went on: the program is running.
        QCOMPARE(folder.runningPrograms().size(), 1);
        QVERIFY(folder.endPrograms());
    }

    void aBrokenOffRebrandingLeavesAProgramThatStarts_data()
    {
        QTest::addColumn<QString>("mainFile");    // settings of the main file, or "-" when missing
        QTest::addColumn<QString>("startedWith"); // settings the program that starts must show
        QTest::addColumn<QString>("programToStart");

        // Before the temporary copy was written there is nothing but the main file.
        QTest::newRow("copy written, not yet started") << kOldSettings << kOldSettings << "lariton";
        QTest::newRow("main file deleted, not yet replaced") << "-" << kNewSettings << "_lariton";
        QTest::newRow("main file replaced, not yet started with CVT") << kNewSettings << kNewSettings << "lariton";
    }

    void aBrokenOffRebrandingLeavesAProgramThatStarts()
    {
        QFETCH(QString, mainFile);
        QFETCH(QString, startedWith);
        QFETCH(QString, programToStart);
        ProgramFolder folder;
        if (mainFile != QLatin1String("-"))
            QVERIFY(folder.installProgramWithSettings("lariton", mainFile));
        QVERIFY(folder.installProgramWithSettings("_lariton", kNewSettings));

        QCOMPARE(folder.printedSettings(programToStart), printedWith(folder, startedWith));
        // Whatever the participant starts next, the rebranding can still be completed.
        QVERIFY(folder.start("_lariton") > 0);
        WAIT_VERIFY2(folder.messages().contains(kCreated), qPrintable(folder.state()), ProgramFolder::kWaitMs);
        QCOMPARE(folder.entries(), QStringList{"lariton"});
        QCOMPARE(folder.printedSettings("lariton"), printedWith(folder, kNewSettings));
        QVERIFY(folder.endPrograms());
    }
};

int main(int argc, char **argv)
{
    QTemporaryDir scratch;
    prepareWebEngineTestEnvironment(scratch);
    QCoreApplication app(argc, argv);
    RebrandingStartsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_rebranding_starts.moc"
