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
        const QString name = QStringLiteral("a b;$(echo x)&`y`'\"*.txt");
        SystemProcessControl process;
        QCOMPARE(process.startDetached(QStringLiteral("/usr/bin/touch"), {QDir(dir.path()).filePath(name)}), QString());
        WAIT_VERIFY(QFileInfo::exists(QDir(dir.path()).filePath(name)), 20000);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
    }

    void aProgramThatCannotStartGivesTheReason()
    {
        QTemporaryDir dir;
        SystemProcessControl process;
        const QString reason = process.startDetached(QDir(dir.path()).filePath(QStringLiteral("missing")), {});
        QCOMPARE(reason, QStringLiteral("файл программы не найден"));
    }
};

QTEST_GUILESS_MAIN(ProcessControlTest)
#include "tst_process_control.moc"
