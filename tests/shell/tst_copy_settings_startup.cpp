// Start-up of the installed program, whose settings are those of the rebranded copy in
// its working folder when there is a good one.

#include "ConfigBlockFixture.h"
#include "CopySettingsStartup.h"
#include "FileSizeLimit.h"
#include "StartupProgress.h"
#include "TestFiles.h"
#include "TestSettings.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

ProjectSettings participantSettings()
{
    ProjectSettings settings = defaultProjectSettings();
    setSetting(settings, QStringLiteral("earn"), QStringLiteral("участник.example"));
    setSetting(settings, QStringLiteral("soft"), QString());
    return settings;
}

} // namespace

class CopySettingsStartupTest final : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    QString installed;
    QString copy;
    SilentProgress progress;
    const QByteArray installedImage = fakeProgramImage(150 * 1024, 'b');
    const QByteArray oldImage = fakeProgramImage(140 * 1024, 'r');

    void writeCopy(const QByteArray &image, const ProjectSettings &settings)
    {
        writeFile(copy, image);
        QVERIFY(!writeBlockInto(copy, settings));
    }

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        installed = dir->filePath("usr-bin-lariton");
        copy = dir->filePath("Ларитон/lariton");
        QVERIFY(QDir(dir->path()).mkdir("Ларитон"));
        writeFile(installed, installedImage);
    }

    void withoutACopyTheProgramsOwnSettingsCount()
    {
        SettingsStartup startup = loadSettingsWithCopy(installed, copy, progress, CopyUpdate::Allowed);
        QCOMPARE(startup.settings, defaultProjectSettings());
        QCOMPARE(startup.notice, QString());
        QVERIFY(!QFileInfo::exists(copy));

        // An installed program that carries a block of its own starts with it.
        ProjectSettings own = defaultProjectSettings();
        setSetting(own, "earn", "own.example");
        QVERIFY(!writeBlockInto(installed, own));
        startup = loadSettingsWithCopy(installed, copy, progress, CopyUpdate::Allowed);
        QCOMPARE(startup.settings, own);
    }

    void theCopysSettingsAreUsedAndTheCopyIsLeftAlone()
    {
        writeCopy(installedImage, participantSettings());
        const QByteArray before = readFile(copy);

        const SettingsStartup startup = loadSettingsWithCopy(installed, copy, progress, CopyUpdate::Allowed);

        QCOMPARE(startup.settings, participantSettings());
        QVERIFY(startup.blockFound);
        QCOMPARE(startup.button15Caption, QStringLiteral("Всё о проекте на участник.example"));
        QCOMPARE(startup.notice, QString());
        QCOMPARE(readFile(copy), before);
        QCOMPARE(readFile(installed), installedImage);
    }

    void aCopyOfAnOlderProgramIsBroughtUpToTheInstalledOne_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::newRow("windowed start") << true;
        QTest::newRow("command line") << false;
    }

    void aCopyOfAnOlderProgramIsBroughtUpToTheInstalledOne()
    {
        QFETCH(bool, allowed);
        writeCopy(oldImage, participantSettings());
        const QByteArray before = readFile(copy);

        const SettingsStartup startup =
            loadSettingsWithCopy(installed, copy, progress, allowed ? CopyUpdate::Allowed : CopyUpdate::NotAllowed);

        QCOMPARE(startup.settings, participantSettings());
        QCOMPARE(startup.notice, QString());
        if (allowed) {
            QVERIFY(readFile(copy).startsWith(installedImage));
            QCOMPARE(readSettingsBlock(copy).settings, participantSettings());
        } else {
            QCOMPARE(readFile(copy), before);
        }
        QCOMPARE(readFile(installed), installedImage);
    }

    void aFailedUpdateKeepsTheCopyAndItsSettings()
    {
        writeCopy(oldImage, participantSettings());
        const QByteArray before = readFile(copy);
        SettingsStartup startup;
        {
            FileSizeLimit limit(32 * 1024);
            QVERIFY(limit.applied());
            startup = loadSettingsWithCopy(installed, copy, progress, CopyUpdate::Allowed);
        }
        QCOMPARE(startup.settings, participantSettings());
        QVERIFY2(startup.notice.startsWith(QStringLiteral("Не удалось обновить копию программы %1").arg(copy)),
                 qPrintable(startup.notice));
        QVERIFY2(startup.notice.contains(QStringLiteral("Копия осталась прежней")), qPrintable(startup.notice));
        QCOMPARE(readFile(copy), before);
        QCOMPARE(QDir(dir->filePath("Ларитон")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"lariton"});
    }

    // Not a copy of this program: the installed program's own settings, one notice that
    // names the file, and the file as it was.
    void aFileThatIsNoCopyIsNotUsed()
    {
        writeFile(copy, "#!/bin/sh\necho INFA>\n");
        const QByteArray before = readFile(copy);

        const SettingsStartup startup = loadSettingsWithCopy(installed, copy, progress, CopyUpdate::Allowed);

        QCOMPARE(startup.settings, defaultProjectSettings());
        QCOMPARE(startup.notice, QStringLiteral("Копия программы %1 не прочитана: это не программа. Программа запущена "
                                                "с настройками установленной программы.")
                                     .arg(copy));
        QCOMPARE(readFile(copy), before);
    }
};

QTEST_GUILESS_MAIN(CopySettingsStartupTest)
#include "tst_copy_settings_startup.moc"
