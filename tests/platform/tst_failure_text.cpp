/*
 * Checks the exact Russian sentences that describeFailure produces for Failure values, and which
 * kind of failure writeFailure picks when a write fails. Each `_data` slot fills named rows, and
 * the slot of the same name without the suffix fetches each row and compares the result with
 * QCOMPARE. The two helpers build Failure values field by field, so a row sets only the fields its
 * kind reads. The write tests build folders and files inside a QTemporaryDir, then ask
 * writeFailure to explain an error number at a target path there.
 */
#include "FailureChecks.h"
#include "TestFiles.h"
#include "WriteFailure.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <unistd.h>

namespace {

using What = Failure::What;
using During = Failure::During;

// Sets only what, path, detail and errorNumber; every other field keeps what a default-constructed
// Failure holds. The empty defaults let rows with no path or detail pass {} or nothing.
Failure failure(What what, const QString &path = {}, const QString &detail = {}, int errorNumber = 0)
{
    Failure f;
    f.what = what;
    f.path = path;
    f.detail = detail;
    f.errorNumber = errorNumber;
    return f;
}

// Takes the Failure by value and returns the changed copy, so it wraps a failure(...) call inside
// a row. The rows show count carrying line numbers, exit codes, byte lengths and bytes needed, and
// bound carrying limits.
Failure withNumbers(Failure f, qint64 count, qint64 bound)
{
    f.count = count;
    f.bound = bound;
    return f;
}

} // namespace

// The sentences the participant reads, one per kind of failure and per thing the program
// was doing: every message box, notice and command-line line says a failure through
// describeFailure, so these rows are the program's failure texts.
class FailureTextTest final : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs one Failure with the whole sentence expected from it, and the comparison is
    // exact. Changing any wording, punctuation or number format therefore means changing the row.
    void eachKindHasItsSentence_data()
    {
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<QString>("sentence");
        // The path holds Cyrillic letters, so describeFailure has to carry non-ASCII text. Most
        // kinds leave the path out of their sentence; whatWasBeingDoneFramesTheReason shows a
        // framing adding it.
        const QString p = QStringLiteral("/home/u/Ларитон/lariton");
        // An errno failure gets the same text here as in systemReasonsAreSaidInRussian, so a
        // system reason reads the same wherever it appears.
        QTest::newRow("system") << systemFailure(ENOSPC, p) << "на диске не осталось места";
        QTest::newRow("folder") << failure(What::IsFolder, p) << "это папка, а не файл";
        QTest::newRow("device") << failure(What::IsDevice, p) << "это устройство, а не файл";
        QTest::newRow("fifo") << failure(What::IsFifo, p) << "это именованный канал, а не файл";
        QTest::newRow("socket") << failure(What::IsSocket, p) << "это сокет, а не файл";
        QTest::newRow("not regular") << failure(What::NotRegularFile, p) << "это не обычный файл";
        QTest::newRow("dangling link") << failure(What::DanglingLink, p)
                                       << "это символическая ссылка, которая никуда не ведёт";
        QTest::newRow("link") << failure(What::SymbolicLink, p) << "это символическая ссылка, а не файл";
        // TooLarge prints bound and ignores count: the 0 passed as count appears nowhere in the
        // sentence.
        QTest::newRow("too large") << withNumbers(failure(What::TooLarge, p), 0, 1073872891)
                                   << "файл слишком большой: допустимо не более 1073872891 байт";
        QTest::newRow("folder in place") << failure(What::FolderInPlace, p) << "на этом месте находится папка";
        // For the folder kinds, the folder named in the sentence comes from detail, not from path.
        QTest::newRow("folder missing") << failure(What::FolderMissing, p, "/home/u/нет")
                                        << "папка /home/u/нет не существует";
        QTest::newRow("not a folder") << failure(What::NotAFolder, p, "/home/u/файл")
                                      << "/home/u/файл — это файл, а не папка";
        QTest::newRow("folder not writable")
            << failure(What::FolderNotWritable, p, "/home/u") << "нет прав на запись в папку /home/u";
        QTest::newRow("write protected") << failure(What::WriteProtected, p) << "файл защищён от записи";
        // The detail holds a literal "%2" and reaches the sentence unchanged, so it is never
        // treated as an argument placeholder. A bound of 2000 is said as "2 с".
        QTest::newRow("scratch busy") << withNumbers(failure(What::ScratchBusy, {}, "/home/u/.~lariton-x%2"), 0, 2000)
                                      << "временную папку /home/u/.~lariton-x%2 занял другой процесс, и за 2 с она "
                                         "не освободилась";
        QTest::newRow("no output path") << failure(What::NoOutputPath)
                                        << "Не указан путь, куда записать копию программы.";
        QTest::newRow("source unreadable") << failure(What::SourceUnreadable, p, "/usr/bin/lariton", EIO)
                                           << "не удалось прочитать /usr/bin/lariton: ошибка ввода-вывода";
        QTest::newRow("over the running program")
            << failure(What::OverRunningProgram, p) << "Нельзя записать копию поверх самой запущенной программы: " + p;
        QTest::newRow("block not searched")
            << failure(What::BlockNotSearched) << "не удалось прочитать файл, чтобы найти в нём блок настроек";
        // For this kind the whole sentence is the detail text itself, word for word.
        QTest::newRow("setting not storable")
            << failure(What::SettingNotStorable, {}, "Настройка «name» плохая.") << "Настройка «name» плохая.";
        QTest::newRow("folder takes no files") << failure(What::FolderTakesNoFiles, "/home/u")
                                               << "В папку /home/u нельзя записывать файлы: нет прав на запись.";
        // A count of 3*1024*1024+1 = 3145729 bytes is printed as "3.0 МБ", and the extra byte does
        // not turn it into 3.1. A bound of 1024*1024/2 = 524288 bytes is printed as "0.5 МБ". The
        // "%2" in the path survives untouched.
        QTest::newRow("no room") << withNumbers(failure(What::NoRoomForProgram, "/home/u%2"), 3 * 1024 * 1024 + 1,
                                                1024 * 1024 / 2)
                                 << "На диске с папкой /home/u%2 не хватает места для новой программы: нужно 3.0 МБ, "
                                    "свободно 0.5 МБ.";
        // Unlike most kinds, the two block kinds put the path into the sentence themselves and end
        // it with a full stop.
        QTest::newRow("block cut short") << failure(What::BlockCutShort, p)
                                         << "Блок настроек в файле программы " + p
                                                + " повреждён: он обрывается на конце файла.";
        // BlockRunsAway appends the detail after its own sentence, so the detail is expected to be
        // a complete sentence of its own.
        QTest::newRow("block runs away") << failure(What::BlockRunsAway, p, "Настройка «a» ссылается.")
                                         << "Блок настроек в файле программы " + p
                                                + " не годится. Настройка «a» ссылается.";
        // The Copy* kinds use the feminine "её"/"в ней", which fits a framing that names the
        // program before the reason.
        QTest::newRow("copy not a program") << failure(What::CopyNotAProgram, p) << "это не программа";
        QTest::newRow("copy without block")
            << failure(What::CopyWithoutBlock, p) << "в ней нет блока настроек, это не копия этой программы";
        QTest::newRow("copy block cut short")
            << failure(What::CopyBlockCutShort, p) << "её блок настроек повреждён: он обрывается на конце файла";
        QTest::newRow("copy runs away") << failure(
            What::CopySettingsRunAway,
            p) << "её настройки ссылаются друг на друга так много раз, что страницы не уместились бы в памяти";
        QTest::newRow("copy unreadable") << failure(What::CopyUnreadable, p) << "файл не читается";
        QTest::newRow("copy foreign block")
            << failure(What::CopyForeignBlock, p) << "её блок настроек записан не этой программой или повреждён";
        QTest::newRow("no documents folder") << failure(What::NoDocumentsFolder)
                                             << "Не найдена папка документов пользователя, поэтому рабочую папку "
                                                "программы «Ларитон» создать негде.";
        QTest::newRow("dangling link in place")
            << failure(What::DanglingLinkInPlace, p)
            << "на её месте находится символическая ссылка, которая никуда не ведёт";
        QTest::newRow("file in place") << failure(What::FileInPlace, p) << "на её месте находится файл";
        QTest::newRow("program missing") << failure(What::ProgramMissing, p) << "файл программы не найден";
        QTest::newRow("not a program file") << failure(What::NotAProgramFile, p) << "это не файл программы";
        QTest::newRow("not executable") << failure(What::NotExecutable, p)
                                        << "файлу не разрешено запускаться как программе";
        QTest::newRow("start refused") << failure(What::StartRefused, p)
                                       << "система не дала запустить программу (возможно, папку смонтировали без "
                                          "права запуска программ или не хватает памяти)";
        QTest::newRow("link not accepted") << failure(What::LinkNotAccepted) << "программа xdg-open не приняла адрес";
        QTest::newRow("link target missing") << failure(What::LinkTargetMissing) << "такого файла нет";
        QTest::newRow("nothing to open it")
            << failure(What::NoProgramToOpen) << "на этом компьютере не нашлось программы, которая его открывает";
        // A count of 4 becomes the exit code in "(код 4)", and bound is unused here.
        QTest::newRow("opener failed") << withNumbers(failure(What::OpenerFailed), 4, 0)
                                       << "программа, которой рабочий стол его открывает, сообщила об ошибке (код 4)";
        QTest::newRow("opener missing") << failure(What::OpenerMissing)
                                        << "не найдена программа xdg-open, которой рабочий стол открывает ссылки и "
                                           "файлы (её ставит пакет xdg-utils)";
        QTest::newRow("opener crashed") << failure(What::OpenerCrashed) << "программа xdg-open завершилась аварийно";
        QTest::newRow("not from the package") << failure(What::NotFromPackage, "/opt/lariton")
                                              << "пакет можно сделать только из программы, установленной из пакета, а "
                                                 "/opt/lariton не установлена из пакета";
        // For the package-tool kinds the path field holds a tool name or package name, not a file
        // path.
        QTest::newRow("tool missing") << failure(What::ToolMissing, "dpkg-deb")
                                      << "в системе нет программы dpkg-deb (она есть в каждой системе на основе "
                                         "Debian, в пакете dpkg)";
        QTest::newRow("tool failed") << failure(What::ToolFailed, "/usr/bin/dpkg-deb", "dpkg-deb: error: it broke")
                                     << "программа /usr/bin/dpkg-deb завершилась с ошибкой: dpkg-deb: error: it broke";
        QTest::newRow("database damaged")
            << failure(What::DatabaseDamaged, "lariton") << "не удалось разобрать сведения базы пакетов (lariton)";
        QTest::newRow("installed file missing")
            << failure(What::InstalledFileMissing, "/usr/share/a")
            << "установленного из пакета файла /usr/share/a больше нет; переустановите программу";
        QTest::newRow("installed file changed")
            << failure(What::InstalledFileChanged, "/usr/share/a")
            << "установленный из пакета файл /usr/share/a изменён после установки; переустановите программу";
        QTest::newRow("odd file type") << failure(What::OddFileType, "/usr/share/a")
                                       << "/usr/share/a не файл, не папка и не ссылка";
        QTest::newRow("not UTF-8") << failure(What::NotUtf8) << "файл настроек не в кодировке UTF-8";
        // The line kinds prefix "строка N:" taken from count: 7 here, 12 and 3 below.
        QTest::newRow("line without =") << withNumbers(failure(What::LineWithoutEquals), 7, 0)
                                        << "строка 7: нет знака «=»";
        // The setting name "peepla%1" carries a placeholder-like "%1" that must stay literal
        // inside the quotes.
        QTest::newRow("unknown setting") << withNumbers(failure(What::UnknownSetting, {}, "peepla%1"), 12, 0)
                                         << "строка 12: неизвестная настройка «peepla%1»";
        QTest::newRow("line not storable")
            << withNumbers(failure(What::LineNotStorable, {}, "Настройка «a» плохая."), 3, 0)
            << "строка 3: Настройка «a» плохая.";
        QTest::newRow("a separator in a name") << failure(What::NameWithSeparator)
                                               << "Название папки не может содержать знаки \"/\" и \"\\\": введите "
                                                  "название без них!";
        QTest::newRow("a control character in a name")
            << failure(What::NameWithControlCharacter)
            << "В названии папки есть невидимый управляющий символ (например, перевод строки или табуляция): введите "
               "название без него!";
        QTest::newRow("a format character in a name")
            << failure(What::NameWithFormatCharacter)
            << "В названии папки есть невидимый символ форматирования текста (например, знак направления письма): "
               "введите название без него!";
        QTest::newRow("dots for a name") << failure(What::NameIsDots)
                                         << "Названия \".\" и \"..\" обозначают уже существующие папки: введите другое "
                                            "название!";
        // Count is the name's length in bytes (256) and bound the file system's limit (255). Both
        // are printed.
        QTest::newRow("a name too long") << withNumbers(failure(What::NameTooLong), 256, 255)
                                         << "Название папки слишком длинное: в нём 256 байт, а файловая система "
                                            "допускает не больше 255. Введите название короче!";
        QTest::newRow("site folder appeared")
            << failure(What::SiteFolderAppeared, p) << "папка с таким названием появилась, пока сайт записывался";
        QTest::newRow("page missing") << failure(What::PageMissing, {}, "ABOUT.HTM")
                                      << "в программе нет страницы ABOUT.HTM";
        QTest::newRow("picture missing") << failure(What::PictureMissing, {}, "SCRIN200.GIF")
                                         << "в программе нет картинки SCRIN200.GIF";
        // A bound of 16 is printed directly as "16 МБ".
        QTest::newRow("about page runs away")
            << withNumbers(failure(What::AboutPageRunsAway), 0, 16)
            << "страница about.htm с подставленными настройками заняла бы больше 16 МБ: настройки этой копии "
               "программы ссылаются друг на друга слишком много раз";
    }

    void eachKindHasItsSentence()
    {
        QFETCH(Failure, failure);
        QFETCH(QString, sentence);
        QCOMPARE(describeFailure(failure), sentence);
    }

    // What the program was doing comes first, naming the path; the kind says why.
    void whatWasBeingDoneFramesTheReason_data()
    {
        // Every row expects /tmp/a, the path given to whileDoing, and never /tmp/b, the wrapped
        // failure's own path.
        QTest::addColumn<During>("during");
        QTest::addColumn<QString>("sentence");
        const QString reason = QStringLiteral("это именованный канал, а не файл");
        // Unsaid adds nothing, so the bare reason comes back.
        QTest::newRow("unsaid") << During::Unsaid << reason;
        QTest::newRow("reading") << During::Reading << "Не удалось прочитать /tmp/a: " + reason;
        QTest::newRow("writing") << During::Writing << "Не удалось записать /tmp/a: " + reason;
        QTest::newRow("copying") << During::CopyingInto << "Не удалось скопировать программу в /tmp/a: " + reason;
        QTest::newRow("permissions") << During::SettingPermissions << "Не удалось задать права файла /tmp/a: " + reason;
        // This framing puts the reason in parentheses and closes with a full stop, unlike the
        // colon form of the rows above.
        QTest::newRow("program file") << During::ReadingProgramFile
                                      << "Не удалось прочитать файл программы /tmp/a (" + reason + ").";
        // The path is quoted in «» and the sentence ends with a full stop.
        QTest::newRow("working folder") << During::MakingWorkingFolder
                                        << "Не удалось создать рабочую папку программы «/tmp/a»: " + reason + ".";
        // The package, start and copy-settings framings begin in lower case, unlike the other
        // framings.
        QTest::newRow("reading for the package")
            << During::ReadingForPackage << "не удалось прочитать /tmp/a: " + reason;
        QTest::newRow("writing for the package")
            << During::WritingForPackage << "не удалось записать /tmp/a: " + reason;
        QTest::newRow("starting a program")
            << During::StartingProgram << "не удалось запустить программу /tmp/a: " + reason;
        QTest::newRow("reading the copy's settings")
            << During::ReadingCopySettings << "не удалось прочитать настройки программы /tmp/a: " + reason;
    }

    void whatWasBeingDoneFramesTheReason()
    {
        QFETCH(During, during);
        QFETCH(QString, sentence);
        // The same IsFifo reason is wrapped under each During value, so each row differs only by
        // the framing.
        QCOMPARE(describeFailure(whileDoing(failure(What::IsFifo, "/tmp/b"), during, "/tmp/a")), sentence);
    }

    // The system's reasons in Russian; never the English system text nor a bare number.
    void systemReasonsAreSaidInRussian_data()
    {
        // Each errno value maps to its own reason, except EACCES and EPERM, which share one text.
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full disk") << ENOSPC << "на диске не осталось места";
        QTest::newRow("quota") << EDQUOT << "исчерпана дисковая квота";
        QTest::newRow("no permission") << EACCES << "нет прав доступа";
        QTest::newRow("not permitted") << EPERM << "нет прав доступа";
        QTest::newRow("read-only disk") << EROFS << "диск доступен только для чтения";
        QTest::newRow("missing") << ENOENT << "файл или папка не существует";
        QTest::newRow("a link's loop") << ELOOP << "слишком много символических ссылок в пути";
        QTest::newRow("too large") << EFBIG << "файл слишком большой";
        QTest::newRow("already there") << EEXIST << "файл или папка с таким именем уже есть";
        QTest::newRow("no locks") << ENOLCK << "файловая система не даёт заблокировать файл";
        QTest::newRow("network") << ETIMEDOUT << "сетевой диск не отвечает";
        // An error number of 0 gets its own "unknown reason" text instead of the generic one.
        QTest::newRow("none") << 0 << "причина неизвестна";
        // EDOM stands for any number without a sentence of its own; such numbers fall back to one
        // generic text.
        QTest::newRow("anything else") << EDOM << "непредвиденная ошибка операционной системы";
    }

    void systemReasonsAreSaidInRussian()
    {
        QFETCH(int, error);
        QFETCH(QString, reason);
        // The path /tmp/a appears in no expected reason, so a system failure with no framing names
        // no path.
        QCOMPARE(describeFailure(systemFailure(error, "/tmp/a")), reason);
    }

    // A write's failure is explained by the place, looked at when it failed; the system's
    // reason only when the place tells nothing.
    void aWriteFailureIsExplainedByItsPlace_data()
    {
        // A value of "folder:NAME" makes a folder and "file:NAME" makes a file under the temporary
        // folder; an empty value makes nothing.
        QTest::addColumn<QString>("setUp"); // what is made under the test folder
        QTest::addColumn<QString>("target");
        QTest::addColumn<What>("what");
        QTest::addColumn<QString>("detail");
        // Detail is given relative to the temporary folder, and an empty value means the detail
        // must stay empty.
        QTest::newRow("a folder in place") << "folder:out"
                                           << "out" << What::FolderInPlace << "";
        QTest::newRow("no folder") << ""
                                   << "gone/out" << What::FolderMissing << "gone";
        QTest::newRow("a file for a folder") << "file:plain"
                                             << "plain/out" << What::NotAFolder << "plain";
        // Only when nothing at the place explains the failure does the kind fall back to System,
        // the errno reason.
        QTest::newRow("nothing in the way") << ""
                                            << "out" << What::System << "";
    }

    void aWriteFailureIsExplainedByItsPlace()
    {
        QFETCH(QString, setUp);
        QFETCH(QString, target);
        QFETCH(What, what);
        QFETCH(QString, detail);
        // The QTemporaryDir deletes itself and everything made in it when the slot returns, so
        // each row starts empty.
        QTemporaryDir dir;
        // mid(7) skips the seven characters of "folder:" and mid(5) the five of "file:", leaving
        // the name to create.
        if (setUp.startsWith("folder:"))
            QVERIFY(QDir(dir.path()).mkdir(setUp.mid(7)));
        else if (setUp.startsWith("file:"))
            writeFile(dir.filePath(setUp.mid(5)), "x");
        // Every row passes ENOSPC, yet only the row with nothing in the way comes back as System.
        // In every row the place looked at after the failure decides the kind.
        const Failure failure = writeFailure(dir.filePath(target), ENOSPC);
        QCOMPARE(failure.what, what);
        // Whatever kind is chosen, the error number is kept, so the system's reason stays
        // available.
        QCOMPARE(failure.errorNumber, ENOSPC);
        QCOMPARE(failure.path, dir.filePath(target));
        // The expected detail is a full path inside the temporary folder, for example the missing
        // "gone" folder or the file "plain" standing where a folder should be.
        QCOMPARE(failure.detail, detail.isEmpty() ? QString() : dir.filePath(detail));
    }

    void aProtectedFileOrFolderIsNamed()
    {
        // Root is not stopped by the owner permission bits set below, so for root no protection
        // would be seen and the expected kinds could not appear.
        if (::geteuid() == 0)
            QSKIP("root ignores file modes; the package test runs this as an ordinary user");
        QTemporaryDir dir;
        writeFile(dir.filePath("kept"), "x");
        // With only owner read left, an EACCES on this file is explained as WriteProtected.
        QVERIFY(QFile::setPermissions(dir.filePath("kept"), QFileDevice::ReadOwner));
        QCOMPARE(writeFailure(dir.filePath("kept"), EACCES).what, What::WriteProtected);
        QVERIFY(QDir(dir.path()).mkdir("shut"));
        // The folder can still be listed and entered but not written to, so writing "shut/out"
        // inside it fails because of the folder, not the file.
        QVERIFY(QFile::setPermissions(dir.filePath("shut"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const Failure inShut = writeFailure(dir.filePath("shut/out"), EACCES);
        // Write permission comes back before any QCOMPARE below can end the slot early, so the
        // folder is never left read-only.
        QFile::setPermissions(dir.filePath("shut"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(inShut.what, What::FolderNotWritable);
        // The detail names the folder that refused the write, not the file that was to be written.
        QCOMPARE(inShut.detail, dir.filePath("shut"));
    }
};

// Supplies main with a QCoreApplication and no GUI, then runs every private slot of
// FailureTextTest.
QTEST_GUILESS_MAIN(FailureTextTest)
#include "tst_failure_text.moc"
