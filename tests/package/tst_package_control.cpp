/*
 * Tests the parts the package build rests on, with no package built: reading and writing a control
 * paragraph, and deriving the control data, version and file name of a package to hand on. It also
 * checks which file names are taken for such packages and how the database's file lists and
 * md5sums are read. The version's ordering is checked against the system's dpkg. Each _data
 * function gives the rows its twin runs once each.
 */
#include "ControlStanza.h"
#include "HandOnVersion.h"
#include "InstalledPackage.h"
#include "PackageTree.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QTest>

namespace {

// dpkg's own comparison, the one apt and dpkg install by.
bool dpkgSortsAbove(const QString &a, const QString &b)
{
    // dpkg --compare-versions exits with 0 when the relation holds, so this is true only when a
    // sorts strictly above b.
    return QProcess::execute(QStringLiteral("dpkg"), {QStringLiteral("--compare-versions"), a, QStringLiteral("gt"), b})
           == 0;
}

// A full status paragraph with a multi-line Conffiles field and a Description whose continuation
// lines include a lone dot.
const QByteArray kStatus =
    "Package: lariton\n"
    "Status: install ok installed\n"
    "Priority: optional\n"
    "Section: misc\n"
    "Installed-Size: 2950\n"
    "Maintainer: Проект Ларитон <info@lariton-project.ru>\n"
    "Architecture: amd64\n"
    "Version: 5.0.1-1\n"
    "Depends: libc6 (>= 2.34), libqt6core6 (>= 6.4.0)\n"
    "Recommends: xdg-utils\n"
    "Conffiles:\n"
    " /etc/lariton.conf 0123456789abcdef0123456789abcdef\n"
    "Description: participant's program\n"
    " The desktop program every participant runs,\n"
    " .\n"
    " in Russian.\n"
    "Homepage: https://lariton-project.ru/\n";

} // namespace

class PackageControlTest : public QObject {
    Q_OBJECT

private slots:
    // Continuation lines fold into their field, giving 13 fields. Look-ups ignore the case of
    // names, and toBytes gives back exactly the bytes read.
    void aStatusParagraphKeepsEveryFieldAndItsText()
    {
        const auto stanza = ControlStanza::parse(kStatus);
        QVERIFY(stanza);
        QCOMPARE(stanza->fields().size(), 13);
        QCOMPARE(stanza->value(QStringLiteral("maintainer")),
                 QStringLiteral("Проект Ларитон <info@lariton-project.ru>"));
        // The value keeps continuation lines with their leading space but drops the final newline.
        QCOMPARE(
            stanza->value(QStringLiteral("Description")),
            QStringLiteral("participant's program\n The desktop program every participant runs,\n .\n in Russian."));
        QCOMPARE(stanza->toBytes(), kStatus);
    }

    void onlyTheFirstParagraphIsRead()
    {
        // Leading blank lines are skipped and reading stops at the first blank line after fields,
        // so the second paragraph's Package is never taken.
        const auto stanza = ControlStanza::parse("\nPackage: a\nVersion: 1\n\nPackage: b\n");
        QVERIFY(stanza);
        QCOMPARE(stanza->value(QStringLiteral("Package")), QStringLiteral("a"));
        QCOMPARE(stanza->fields().size(), 2);
    }

    // Rows parse must refuse: nothing, a continuation before any field, and field lines without a
    // proper name.
    void textThatIsNoParagraphIsRefused_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("continuation first") << QByteArray(" more\nPackage: a\n");
        QTest::newRow("no colon") << QByteArray("Package a\n");
        QTest::newRow("space in a name") << QByteArray("Pack age: a\n");
        QTest::newRow("empty name") << QByteArray(": a\n");
    }

    void textThatIsNoParagraphIsRefused()
    {
        QFETCH(QByteArray, text);
        QVERIFY(!ControlStanza::parse(text));
    }

    // handOnControl drops the database-only fields, sets the given version and size, and keeps
    // every other field as it was.
    void theNewControlDataIsTheInstalledOnesUnderTheNewVersion()
    {
        const ControlStanza control =
            handOnControl(*ControlStanza::parse(kStatus), QStringLiteral("5.0.1-1+p0123abcd"), 3001);
        for (const char *gone : {"Status", "Conffiles", "Config-Version"})
            QVERIFY2(!control.has(QLatin1String(gone)), gone);
        QCOMPARE(control.value(QStringLiteral("Version")), QStringLiteral("5.0.1-1+p0123abcd"));
        // The size is passed as the number 3001 and written as its decimal text.
        QCOMPARE(control.value(QStringLiteral("Installed-Size")), QStringLiteral("3001"));
        const ControlStanza installed = *ControlStanza::parse(kStatus);
        for (const char *kept : {"Package", "Priority", "Section", "Maintainer", "Architecture", "Depends",
                                 "Recommends", "Description", "Homepage"})
            QCOMPARE(control.value(QLatin1String(kept)), installed.value(QLatin1String(kept)));
        // And dpkg reads it back the same: the text of the control file itself.
        QCOMPARE(ControlStanza::parse(control.toBytes())->fields().size(), control.fields().size());
    }

    // Installed versions with an epoch, without a revision, or already handed on once or twice.
    void theVersionSortsAboveTheInstalledOneAndNamesTheBlock_data()
    {
        QTest::addColumn<QString>("installed");
        QTest::newRow("the project's package") << "5.0.1-1";
        QTest::newRow("a participant's package") << "5.0.1-1+p0123abcd";
        QTest::newRow("a participant's participant's") << "5.0.1-1+pffffffff+p00000000";
        QTest::newRow("with an epoch") << "1:5.0.1-1";
        QTest::newRow("without a revision") << "5.0.1";
    }

    void theVersionSortsAboveTheInstalledOneAndNamesTheBlock()
    {
        QFETCH(QString, installed);
        // The installed version plus +p and 8 hex digits of the block's SHA-256, so another block
        // gives another version.
        const QString version = handOnVersion(installed, "INFA>the block");
        // SHA-256 of "INFA>the block" begins with these digits.
        const QString digest =
            QString::fromLatin1(QCryptographicHash::hash("INFA>the block", QCryptographicHash::Sha256).toHex().left(8));
        QCOMPARE(version, installed + QStringLiteral("+p") + digest);
        // dpkg must take it as newer, so installing it replaces the installed one.
        QVERIFY2(dpkgSortsAbove(version, installed), qPrintable(version));
        QVERIFY(handOnVersion(installed, "INFA>another block") != version);
    }

    // The file name is package_version_architecture.deb, with any epoch and its colon left out.
    void debianFileNames_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "5.0.1-1+p0123abcd"
                               << "lariton_5.0.1-1+p0123abcd_amd64.deb";
        QTest::newRow("an epoch is left out") << "2:5.0.1-1+p0123abcd"
                                              << "lariton_5.0.1-1+p0123abcd_amd64.deb";
    }

    void debianFileNames()
    {
        QFETCH(QString, version);
        QFETCH(QString, name);
        QCOMPARE(debFileName(QStringLiteral("lariton"), version, QStringLiteral("amd64")), name);
        QVERIFY(isHandOnPackageFileName(name, QStringLiteral("lariton")));
    }

    // Only the program's exact name, a version ending in +p and 8 lower-case hex digits, an
    // architecture and .deb, with nothing before or after, count.
    void onlyNamesOfPackagesToHandOnAreTakenForThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("handOn");
        QTest::newRow("a participant's") << "lariton_5.0.1-1+p0123abcd_amd64.deb" << true;
        QTest::newRow("of a chain") << "lariton_5.0.1-1+p0123abcd+p89abcdef_arm64.deb" << true;
        QTest::newRow("the project's own package") << "lariton_5.0.1-1_amd64.deb" << false;
        QTest::newRow("another program's") << "larito_5.0.1-1+p0123abcd_amd64.deb" << false;
        QTest::newRow("another program's, longer name") << "lariton-extra_5.0.1-1+p0123abcd_amd64.deb" << false;
        QTest::newRow("upper-case digits") << "lariton_5.0.1-1+p0123ABCD_amd64.deb" << false;
        QTest::newRow("seven digits") << "lariton_5.0.1-1+p0123abc_amd64.deb" << false;
        QTest::newRow("a copy by hand") << "lariton_5.0.1-1+p0123abcd_amd64 (1).deb" << false;
        QTest::newRow("a hidden file") << ".lariton_5.0.1-1+p0123abcd_amd64.deb" << false;
        QTest::newRow("not a package") << "lariton_5.0.1-1+p0123abcd_amd64.deb.txt" << false;
    }

    void onlyNamesOfPackagesToHandOnAreTakenForThem()
    {
        QFETCH(QString, name);
        QFETCH(bool, handOn);
        QCOMPARE(isHandOnPackageFileName(name, QStringLiteral("lariton")), handOn);
    }

    // parseFileList drops /. and diversion notes and keeps the other lines, non-ASCII names
    // included; parseMd5sums makes paths absolute and keeps spaces inside them.
    void theDatabasesFileListAndSums()
    {
        QCOMPARE(parseFileList("/.\n/usr\n/usr/bin\n/usr/bin/lariton\n"
                               "diverted by other to: /usr/bin/lariton.real\n/usr/share/doc/lariton/Ларитон\n"),
                 QStringList({"/usr", "/usr/bin", "/usr/bin/lariton", "/usr/share/doc/lariton/Ларитон"}));

        const auto sums = parseMd5sums(
            "0123456789abcdef0123456789abcdef  usr/bin/lariton\n"
            "fedcba9876543210fedcba9876543210  usr/share/doc/lariton/a b\n");
        QVERIFY(sums);
        QCOMPARE(sums->size(), 2);
        QCOMPARE(sums->value(QStringLiteral("/usr/bin/lariton")), QByteArray("0123456789abcdef0123456789abcdef"));
        QCOMPARE(sums->value(QStringLiteral("/usr/share/doc/lariton/a b")),
                 QByteArray("fedcba9876543210fedcba9876543210"));
    }

    // A line must hold 32 hex digits, two spaces and a non-empty path; one damaged line refuses
    // the whole list.
    void damagedSumsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("md5sums");
        QTest::newRow("short digest") << QByteArray("0123456789abcdef  usr/bin/lariton\n");
        QTest::newRow("one space") << QByteArray("0123456789abcdef0123456789abcdef usr/bin/lariton\n");
        QTest::newRow("no path") << QByteArray("0123456789abcdef0123456789abcdef  \n");
        QTest::newRow("not hexadecimal") << QByteArray("0123456789abcdef0123456789abcdeg  usr/bin/lariton\n");
    }

    void damagedSumsAreRefused()
    {
        QFETCH(QByteArray, md5sums);
        QVERIFY(!parseMd5sums(md5sums));
    }
};

QTEST_GUILESS_MAIN(PackageControlTest)
#include "tst_package_control.moc"
