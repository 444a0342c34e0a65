/*
 * Tests that SiteFolderWriter turns the preview document and the bundled resources into a new site
 * folder under a working folder, named from text the participant typed. Every test starts from one
 * temporary directory that init empties, a RecordingNotifier that collects each message the writer
 * shows, and a preview reset to the prepared template. writer() builds a fresh writer over these
 * each time, so one write affects the next only through the disk. Each test checks the exact
 * messages, the exact directory listing and file bytes, and every failing case also checks that
 * nothing was left on disk.
 */
#include "FailureChecks.h"
#include "Cp1251.h"
#include "HtmlDocument.h"
#include "ResourceStore.h"
#include "Placeholders.h"
#include "SiteFolderName.h"
#include "SiteFolderWriter.h"
#include "SpaceTrim.h"
#include "SitePage.h"
#include "SiteTemplate.h"
#include "FileSizeLimit.h"
#include "RecordingNotifier.h"
#include "TestSettings.h"
#include "RawConfigBlock.h"
#include "ScratchEntries.h"
#include "ScratchLeftover.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Reads the whole file; a path that cannot be opened gives an empty array, so a byte comparison
// fails instead of the test stopping.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden and system entries are included so that dot-named scratch folders appear in listings;
// sorting by name makes list comparisons order-stable, and an empty folder gives an empty list.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Tests wrap the trimmed name between these two parts and compare the whole message, so both parts
// must match the writer's text exactly.
const QString kExistsStart = QStringLiteral("Папка с сайтом с  названием \"");
const QString kExistsEnd = QStringLiteral("\" уже создавалась, введите другое название!");

} // namespace

class SiteFolderWriterTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and every data row. The temporary directory lives as long as
    // the test object, so it is emptied here rather than recreated. The notifier is cleared, and
    // the preview is reset so that edits made by one test do not reach the next.
    void init()
    {
        QVERIFY(m_folder.isValid());
        for (const QString &entry : entries(m_folder.path())) {
            const QString path = m_folder.filePath(entry);
            QVERIFY(QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path));
        }
        m_notifier.events.clear();
        m_preview.setDocument(SiteTemplate::prepare(m_settings).value());
    }

    // The surrounding spaces of "  Проект-1  " are trimmed, giving the folder "Проект-1". The
    // heading is given the picture prefix on purpose: the written page must show ">Заголовок
    // !</div>", which proves the prefix is stripped on output.
    void writesTheFourFilesUnderTheTrimmedName()
    {
        SitePage page(m_preview);
        page.setTitle(QStringLiteral("Заголовок"));
        page.heading().setInnerText(QStringLiteral("Заголовок ") + SiteTemplate::kPictureBase + QStringLiteral("!"));
        QVERIFY(writer().write(QStringLiteral("  Проект-1  "), m_preview));

        const QString folder = m_folder.path() + QStringLiteral("/Проект-1");
        QCOMPARE(m_notifier.events, QStringList{QStringLiteral("Сайт успешно создан. Он находится в дирректории \"")
                                                + folder + QStringLiteral(" !!")});
        QCOMPARE(entries(m_folder.path()), QStringList{QStringLiteral("Проект-1")});
        QCOMPARE(entries(folder), (QStringList{"about.htm", "index.html", "lariton-ekoover.gif", "scrin200.gif"}));

        const QByteArray index = fileBytes(folder + QStringLiteral("/index.html"));
        // The page must end with a CRLF after </html>; chopped(2) below removes exactly those two
        // characters before the comparison.
        QVERIFY(index.endsWith("</html>\r\n"));
        const QString page1251 = Cp1251::decode(index);
        // Apart from the trailing CRLF, the written page is the preview's outer HTML with the
        // picture prefix removed, decoded from code page 1251.
        QCOMPARE(page1251.chopped(2), SiteTemplate::withoutPicturePrefix(m_preview.documentElement().outerHtml()));
        QVERIFY(!page1251.contains(QStringLiteral("lariton://")));
        QVERIFY(page1251.contains(QStringLiteral("src=\"lariton-ekoover.gif\"")));
        QVERIFY(page1251.contains(QStringLiteral("src=\"scrin200.gif\"")));
        QVERIFY(page1251.contains(QStringLiteral("<title>Заголовок</title>")));
        QVERIFY(page1251.contains(QStringLiteral(">Заголовок !</div>")));
        QVERIFY(page1251.contains(QStringLiteral("href=\"about.htm\"")));

        const QString about = Cp1251::decode(fileBytes(folder + QStringLiteral("/about.htm")));
        // about.htm is the bundled text with its placeholders expanded from the settings, followed
        // by a CRLF.
        QCOMPARE(about, expandPlaceholders(m_settings, *ResourceStore::loadText(QStringLiteral("ABOUT.HTM")))
                            + QStringLiteral("\r\n"));
        QVERIFY(about.contains(QStringLiteral("<a href=\"http://lariton-project.ru\">lariton-project.ru</a>")));
        // Both pictures are copied byte for byte from the resource store.
        QCOMPARE(fileBytes(folder + QStringLiteral("/lariton-ekoover.gif")),
                 *ResourceStore::load(QStringLiteral("LARITON-EKOOVER.GIF")));
        QCOMPARE(fileBytes(folder + QStringLiteral("/scrin200.gif")),
                 *ResourceStore::load(QStringLiteral("SCRIN200.GIF")));
        // The preview keeps its prefix: it is still shown.
        QVERIFY(m_preview.toHtml().contains(SiteTemplate::kPictureBase));
    }

    // Both rows trim to an empty name.
    void emptyName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow("spaces") << "   ";
    }

    // An empty name is rejected before anything reaches the disk.
    void emptyName()
    {
        QFETCH(QString, name);
        QVERIFY(!writer().write(name, m_preview));
        QCOMPARE(m_notifier.events, QStringList{QStringLiteral("Введите название создаваемой папки с сайтом!")});
        QCOMPARE(entries(m_folder.path()), QStringList());
    }

    // A plain file blocks the name just as a folder does.
    void existingNames_data()
    {
        QTest::addColumn<bool>("isFolder");
        QTest::newRow("folder") << true;
        QTest::newRow("plain file") << false;
    }

    // The name " Сайт " trims to the existing entry's name. The entry must stay unchanged, still a
    // folder or still a file.
    void existingNames()
    {
        QFETCH(bool, isFolder);
        const QString path = m_folder.filePath(QStringLiteral("Сайт"));
        if (isFolder) {
            QVERIFY(QDir().mkdir(path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(!writer().write(QStringLiteral(" Сайт "), m_preview));
        QCOMPARE(m_notifier.events, QStringList{kExistsStart + QStringLiteral("Сайт") + kExistsEnd});
        QCOMPARE(entries(m_folder.path()), QStringList{QStringLiteral("Сайт")});
        QCOMPARE(QFileInfo(path).isDir(), isFolder);
    }

    // The first write notifies success and the second notifies that the name exists, which makes
    // two events. A different name still succeeds afterwards.
    void writingTwice()
    {
        QVERIFY(writer().write(QStringLiteral("Проект-1"), m_preview));
        QVERIFY(!writer().write(QStringLiteral("Проект-1"), m_preview));
        QCOMPARE(m_notifier.events.size(), 2);
        QCOMPARE(m_notifier.events.last(), kExistsStart + QStringLiteral("Проект-1") + kExistsEnd);
        QVERIFY(writer().write(QStringLiteral("Проект-2"), m_preview));
        QCOMPARE(entries(m_folder.path()), (QStringList{"Проект-1", "Проект-2"}));
    }

    // Each row pairs a name with the Failure::What that siteFolderNameFailure must report for it.
    void unsafeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Failure::What>("what");
        const Failure::What separators = Failure::What::NameWithSeparator;
        const Failure::What control = Failure::What::NameWithControlCharacter;
        const Failure::What dots = Failure::What::NameIsDots;
        const Failure::What tooLong = Failure::What::NameTooLong;
        QTest::newRow("slash") << "a/b" << separators;
        // "../escaped" is rejected for its separator; unsafeNames also checks that nothing named
        // "escaped" appears beside the temporary directory.
        QTest::newRow("parent path") << "../escaped" << separators;
        QTest::newRow("backslash") << "a\\b" << separators;
        QTest::newRow("NUL") << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << control;
        QTest::newRow("tab") << "a\tb" << control;
        QTest::newRow("line break") << "a\nb" << control;
        QTest::newRow("DEL") << "a\x7f" << control;
        QTest::newRow("C1 control") << QStringLiteral("a") + QChar(0x85) << control;
        QTest::newRow("lone surrogate") << QStringLiteral("a") + QChar(0xD800) << control;
        QTest::newRow("line separator") << QStringLiteral("a") + QChar(0x2028) + QStringLiteral("b") << control;
        QTest::newRow("paragraph separator") << QStringLiteral("a") + QChar(0x2029) << control;
        // Each format character is placed between "Проект" and "-1", so trimming cannot remove it
        // and it sits inside an otherwise normal name.
        const struct {
            const char *row;
            char16_t character;
        } formatCharacters[] = {{"left-to-right mark", 0x200E},
                                {"right-to-left mark", 0x200F},
                                {"left-to-right embedding", 0x202A},
                                {"right-to-left embedding", 0x202B},
                                {"pop directional formatting", 0x202C},
                                {"left-to-right override", 0x202D},
                                {"right-to-left override", 0x202E},
                                {"left-to-right isolate", 0x2066},
                                {"right-to-left isolate", 0x2067},
                                {"first strong isolate", 0x2068},
                                {"pop directional isolate", 0x2069},
                                {"zero width space", 0x200B},
                                {"zero width joiner", 0x200D},
                                {"soft hyphen", 0x00AD},
                                {"byte order mark", 0xFEFF},
                                {"Arabic letter mark", 0x061C}};
        for (const auto &format : formatCharacters)
            QTest::newRow(format.row) << QStringLiteral("Проект") + QChar(format.character) + QStringLiteral("-1")
                                      << Failure::What::NameWithFormatCharacter;
        QTest::newRow("dot") << "." << dots;
        QTest::newRow("dot dot, spaced") << "  ..  " << dots;
        // The length limit is counted in UTF-8 bytes: 256 Latin letters are 256 bytes, and 128
        // Cyrillic letters at two bytes each are also 256 bytes. Both exceed the 255 bytes that
        // longestNameIsWritten shows are accepted.
        QTest::newRow("256 Latin letters") << QString(256, u'a') << tooLong;
        QTest::newRow("128 Cyrillic letters, 256 bytes") << QString(128, u'я') << tooLong;
    }

    // The validator is first checked directly on the trimmed name. The write must then notify
    // exactly describeFailure of that same failure, so the writer and the validator agree.
    void unsafeNames()
    {
        QFETCH(QString, name);
        QFETCH(Failure::What, what);
        const std::optional<Failure> failure = siteFolderNameFailure(trimSpaces(name), m_folder.path());
        QVERIFY(failure);
        QCOMPARE(failure->what, what);
        QVERIFY(!writer().write(name, m_preview));
        QCOMPARE(m_notifier.events, QStringList{describeFailure(*failure)});
        QCOMPARE(entries(m_folder.path()), QStringList());
        QCOMPARE(entries(m_folder.path() + QStringLiteral("/..")).contains(QStringLiteral("escaped")), false);
    }

    // The longest name the file system takes is written: the hidden folder's own name
    // does not grow with it.
    void longestNameIsWritten()
    {
        // 127 Cyrillic letters at two bytes each plus one Latin letter come to 254 + 1 = 255
        // bytes.
        const QString name = QString(127, u'я') + QStringLiteral("a"); // 255 bytes
        QVERIFY(writer().write(name, m_preview));
        // All four site files are inside the folder with the longest name.
        QCOMPARE(entries(m_folder.path() + QLatin1Char('/') + name).size(), 4);
    }

    // A write that fails half way (the last picture over the file size limit) leaves
    // nothing behind, and the participant hears which folder and why.
    void failureMidWriteLeavesNothing()
    {
        // The template is replaced by a tiny page so that the written page is small. The size
        // limit set below then has its effect on the pictures.
        m_preview.setDocument(QStringLiteral("<html><head><title>t</title></head><body>x</body></html>"));
        const qint64 largest = ResourceStore::load(QStringLiteral("SCRIN200.GIF"))->size();
        const qint64 before = ResourceStore::load(QStringLiteral("LARITON-EKOOVER.GIF"))->size();
        QVERIFY(before < largest);
        bool written = true;
        {
            // The limit is 16 bytes above the smaller picture, so that picture fits and the larger
            // one cannot. The limit is scoped to this block, so it is lifted before the second
            // write at the end of the test.
            FileSizeLimit limit(static_cast<rlim_t>(before + 16));
            QVERIFY(limit.applied());
            written = writer().write(QStringLiteral("Проект-1"), m_preview);
        }
        QVERIFY(!written);
        QCOMPARE(entries(m_folder.path()), QStringList());
        QCOMPARE(m_notifier.events.size(), 1);
        const QString message = m_notifier.events.first();
        // The message names the target folder with native separators, then gives the reason.
        QVERIFY2(message.startsWith(QStringLiteral("Не удалось создать сайт в папке \"")
                                    + QDir::toNativeSeparators(m_folder.path() + QStringLiteral("/Проект-1\": "))),
                 qPrintable(message));
        QVERIFY2(message.endsWith(QStringLiteral(": файл слишком большой. Ничего не записано.")), qPrintable(message));

        // Nothing stops the same name later.
        QVERIFY(writer().write(QStringLiteral("Проект-1"), m_preview));
    }

    void missingPictureLeavesNothing()
    {
        // The injected loader reports SCRIN200.GIF as missing and passes every other name to the
        // real resource store.
        SiteFolderWriter withoutScreenshot(
            WorkingFolder(m_folder.path()), m_settings, m_notifier,
            [](const QString &name) { return name == u"SCRIN200.GIF" ? std::nullopt : ResourceStore::load(name); });
        // A missing picture fails the whole write. No half-filled folder remains, and the message
        // names the missing picture.
        QVERIFY(!withoutScreenshot.write(QStringLiteral("Проект-1"), m_preview));
        QCOMPARE(entries(m_folder.path()), QStringList());
        QCOMPARE(m_notifier.events.size(), 1);
        QCOMPARE(m_notifier.events.first(),
                 QStringLiteral("Не удалось создать сайт в папке \"%1/Проект-1\": в программе нет картинки "
                                "SCRIN200.GIF. Ничего не записано.")
                     .arg(QDir::toNativeSeparators(m_folder.path())));
    }

    // The working folder path points at a plain file. The writer must refuse to write, leave the
    // file in place, and say that the site was not created.
    void workingFolderUnusable()
    {
        const QString file = m_folder.filePath(QStringLiteral("not-a-folder"));
        QFile plain(file);
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        SiteFolderWriter inFile(WorkingFolder(file), m_settings, m_notifier);
        QVERIFY(!inFile.write(QStringLiteral("Проект-1"), m_preview));
        QCOMPARE(m_notifier.events,
                 QStringList{QStringLiteral("Не удалось создать рабочую папку программы «%1»: на её месте находится "
                                            "файл.\nСайт не создан.")
                                 .arg(QDir::toNativeSeparators(file))});
        QCOMPARE(entries(m_folder.path()), QStringList{QStringLiteral("not-a-folder")});
    }

    // The first site of an installed program makes its working folder, and the message
    // names the folder the site is really in.
    void missingWorkingFolderIsMadeFirst()
    {
        // The working folder, two levels deep, does not exist yet; the write must create it before
        // the site.
        const QString working = m_folder.filePath(QStringLiteral("Documents/Ларитон"));
        SiteFolderWriter first(WorkingFolder(working), m_settings, m_notifier);
        QVERIFY(first.write(QStringLiteral(" Проект-1 "), m_preview));
        // The success message names the site's real path inside the newly made working folder.
        QCOMPARE(m_notifier.events, QStringList{QStringLiteral("Сайт успешно создан. Он находится в дирректории \"")
                                                + working + QStringLiteral("/Проект-1 !!")});
        QCOMPARE(entries(working + QStringLiteral("/Проект-1")).size(), 4);
    }

    // Typed text the code page cannot hold is written as character references and reads
    // back as typed; nothing turns into "?".
    void charactersOutsideTheCodePage()
    {
        // The text mixes Cyrillic, which code page 1251 holds, with a check mark, Chinese
        // characters and an emoji, which it does not, plus the euro sign, which has a byte in that
        // code page.
        const QString typed = QStringLiteral("Готово ✓ 中文 😀 €");
        SitePage page(m_preview);
        page.heading().setInnerText(typed);
        page.setTitle(typed);
        page.descriptionMeta().setAttribute(QStringLiteral("content"), typed);
        QVERIFY(writer().write(QStringLiteral("Проект-1"), m_preview));
        const QByteArray bytes = fileBytes(m_folder.filePath(QStringLiteral("Проект-1/index.html")));
        QVERIFY(bytes.contains("&#10003;"));
        QVERIFY(bytes.contains("&#20013;&#25991;"));
        // The emoji is written as one reference to its full code point, not as two surrogate
        // halves.
        QVERIFY(bytes.contains("&#128512;"));
        // No character is replaced by "?", and the page contains no "?" anywhere else either.
        QVERIFY(!bytes.contains("?"));
        QVERIFY(bytes.contains(Cp1251::encode(QStringLiteral("Готово "))));
        QVERIFY(bytes.contains('\x88')); // the euro sign has its byte

        // Reading the written bytes back and parsing them turns the references into the typed
        // characters again in the heading, the title and the description.
        HtmlDocument reread;
        reread.setDocument(Cp1251::decode(bytes));
        const SitePage written(reread);
        QCOMPARE(written.heading().innerText(), typed);
        QCOMPARE(written.title(), typed);
        QCOMPARE(written.descriptionMeta().attribute(QStringLiteral("content")), typed);
    }

    // Settings whose values name each other (from a block another program wrote): the
    // description page would outgrow any memory, so nothing is written and the
    // participant hears why.
    void runawaySettingsWriteNothing()
    {
        // These settings expand into each other without end. The writer must catch this while
        // building about.htm, write nothing, and name that file in its message.
        const ProjectSettings runaway = runawayChainSettings();
        SiteFolderWriter withRunaway(WorkingFolder(m_folder.path()), runaway, m_notifier);
        QVERIFY(!withRunaway.write(QStringLiteral("Проект-1"), m_preview));
        QCOMPARE(entries(m_folder.path()), QStringList());
        QCOMPARE(m_notifier.events.size(), 1);
        QVERIFY2(m_notifier.events.first().contains(QStringLiteral("about.htm")),
                 qPrintable(m_notifier.events.first()));
    }

    // Scratch folders of killed writes go with the next write; the folder of a write at
    // work stays, and so does anything of the participant's that looks like one.
    void onlyLeftoversOfKilledWritesGo()
    {
        // This sets up three entries. First, a leftover scratch folder of a killed write. Second,
        // a hand-made dot folder holding the participant's file. Third, a scratch folder held as
        // if a write were still at work. Only the first may be removed.
        QVERIFY(!leaveKilledWritersFolder(m_folder.path(), QStringLiteral("index.html")).isEmpty());
        QVERIFY(QDir(m_folder.path()).mkdir(QStringLiteral(".site-0badcafe")));
        QFile notes(m_folder.filePath(QStringLiteral(".site-0badcafe/notes.txt")));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.close();
        const ScratchEntries::Folder atWork(m_folder.path());
        QVERIFY(atWork.held());

        QVERIFY(writer().write(QStringLiteral("Проект-1"), m_preview));
        // After the write, the held folder and the hand-made folder are still listed next to the
        // new site, and the hand-made folder still holds its file.
        QCOMPARE(entries(m_folder.path()),
                 (QStringList{".site-0badcafe", QFileInfo(atWork.path()).fileName(), "Проект-1"}));
        QCOMPARE(entries(m_folder.filePath(QStringLiteral(".site-0badcafe"))), QStringList{"notes.txt"});
    }

    // A folder of the site's name made while the site is written (by the participant, or a
    // second window) is never replaced: the write fails and that folder stays as it is.
    void aFolderMadeDuringTheWriteIsKept()
    {
        const QString target = m_folder.filePath(QStringLiteral("Проект-1"));
        // The loader creates the target folder with a file in it the first time it runs, as
        // another window might. The writer must then fail rather than replace that folder.
        SiteFolderWriter racing(WorkingFolder(m_folder.path()), m_settings, m_notifier, [&](const QString &name) {
            if (!QFileInfo::exists(target)) {
                QDir().mkdir(target);
                QFile mine(target + QStringLiteral("/mine.txt"));
                mine.open(QIODevice::WriteOnly);
            }
            return ResourceStore::load(name);
        });
        QVERIFY(!racing.write(QStringLiteral("Проект-1"), m_preview));
        QCOMPARE(entries(m_folder.path()), QStringList{"Проект-1"});
        QCOMPARE(entries(target), QStringList{"mine.txt"});
        QCOMPARE(m_notifier.events.size(), 1);
        QVERIFY2(m_notifier.events.first().contains(QStringLiteral("появилась, пока сайт записывался")),
                 qPrintable(m_notifier.events.first()));
    }

    // The site is flushed to the disk before it is reported written: its files and folder,
    // then the working folder with its new name.
    void aWrittenSiteReachesTheDisk()
    {
        QStringList synced;
        // The hook records the file name of each synced path. It is reset to an empty function
        // right after the write so that no other test records syncs.
        ScratchEntries::observeSyncs([&](const QString &path) { synced << QFileInfo(path).fileName(); });
        const bool written = writer().write(QStringLiteral("Проект-1"), m_preview);
        ScratchEntries::observeSyncs({});
        QVERIFY(written);
        // There are six syncs in total. The four site files come first in any order, then the
        // entry named "site", then the working folder.
        QCOMPARE(synced.size(), 6);
        QStringList files = synced.mid(0, 4);
        files.sort();
        QCOMPARE(files, (QStringList{"about.htm", "index.html", "lariton-ekoover.gif", "scrin200.gif"}));
        QCOMPARE(synced.mid(4), (QStringList{"site", QFileInfo(m_folder.path()).fileName()}));
    }

private:
    // No loader is passed, so the writer uses its default resource loading.
    SiteFolderWriter writer() { return SiteFolderWriter(WorkingFolder(m_folder.path()), m_settings, m_notifier); }

    // One temporary directory serves every test. Each test relies on init having emptied it.
    QTemporaryDir m_folder;
    ProjectSettings m_settings = defaultProjectSettings();
    RecordingNotifier m_notifier;
    HtmlDocument m_preview;
};

// The tests need no GUI, so they run without a QApplication.
QTEST_GUILESS_MAIN(SiteFolderWriterTest)
#include "tst_site_folder_writer.moc"
