/*
 * Tests SystemProcessControl::startDetached in two ways. An argument must reach the started
 * program as one unchanged argument. A start that fails must return a Failure that names the
 * program and says why, and the reason is told from what is found at the path. Each failure row
 * builds its own case in a temporary folder: nothing at the path, a folder, or a script without
 * execute permission.
 */
#include "ProcessControl.h"
#include "Wait.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class ProcessControlTest : public QObject {
    Q_OBJECT

private slots:
    void argumentsReachTheProgramAsTheyStand()
    {
        // Characters a command interpreter would act on arrive unchanged as one argument.
        QTemporaryDir dir;
        // A shell would split, substitute or expand the spaces, $( ), &, backticks, quotes and *
        // here. The only file made must carry exactly this name.
        const QString name = QStringLiteral("a b;$(echo x)&`y`'\"*.txt");
        SystemProcessControl process;
        QCOMPARE(process.startDetached(QStringLiteral("/usr/bin/touch"), {QDir(dir.path()).filePath(name)}),
                 std::nullopt);
        // The program runs detached, so the test polls for up to 20 s for its file instead of
        // waiting on the process.
        WAIT_VERIFY(QFileInfo::exists(QDir(dir.path()).filePath(name)), 20000);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
    }

    // Qt says only that a start failed; the reason is told from what the file is.
    void aProgramThatCannotStartGivesTheReason_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Failure::What>("what");
        QTest::newRow("missing") << "missing" << Failure::What::ProgramMissing;
        QTest::newRow("a folder") << "folder" << Failure::What::NotAProgramFile;
        QTest::newRow("not executable") << "text" << Failure::What::NotExecutable;
    }

    void aProgramThatCannotStartGivesTheReason()
    {
        QFETCH(QString, kind);
        QFETCH(Failure::What, what);
        QTemporaryDir dir;
        const QString program = QDir(dir.path()).filePath(kind);
        if (kind == "folder") {
            QVERIFY(QDir(dir.path()).mkdir(kind));
        } else if (kind == "text") {
            QFile file(program);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The file is made without execute permission, so this row fails on permission and not
            // on its contents.
            file.write("#!/bin/sh\n");
        }
        SystemProcessControl process;
        const std::optional<Failure> failure = process.startDetached(program, {});
        QVERIFY(failure);
        QCOMPARE(failure->what, what);
        QCOMPARE(failure->path, program);
    }
};

QTEST_GUILESS_MAIN(ProcessControlTest)
#include "tst_process_control.moc"
