/*
 * Turns a Failure value into the Russian text shown to the participant. describeWhat picks the
 * phrase for the failure's kind and fills in its path, detail, count or bound; for System
 * failures, it asks describeSystemError for the errno text. describeFailure then puts a prefix
 * before that phrase, chosen by what the program was doing, and describeFailureAsSentence ends the
 * result with a full stop.
 */
#include "FailureText.h"

#include <QDir>

#include <cerrno>

namespace {

// On Linux the path comes back unchanged; on Windows each '/' becomes '\'.
QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The system's reason for a failed operation (an errno value), in Russian: the system's
// own texts are English and mean little to the participant.
QString describeSystemError(int errorNumber)
{
    // Several errno values share one text where each means the same thing to the participant, as
    // EACCES with EPERM, or the network group further down.
    switch (errorNumber) {
    case ENOSPC:
        return QStringLiteral("на диске не осталось места");
    case EDQUOT:
        return QStringLiteral("исчерпана дисковая квота");
    case EACCES:
    case EPERM:
        return QStringLiteral("нет прав доступа");
    case EROFS:
        return QStringLiteral("диск доступен только для чтения");
    case ENOENT:
        return QStringLiteral("файл или папка не существует");
    case ENOTDIR:
        return QStringLiteral("часть пути — не папка");
    case EISDIR:
        return QStringLiteral("это папка, а не файл");
    case EIO:
        return QStringLiteral("ошибка ввода-вывода");
    case EFBIG:
        return QStringLiteral("файл слишком большой");
    case ENAMETOOLONG:
        return QStringLiteral("слишком длинное имя файла");
    case ELOOP:
        return QStringLiteral("слишком много символических ссылок в пути");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("открыто слишком много файлов");
    case ETXTBSY:
        return QStringLiteral("файл занят запущенной программой");
    case EBUSY:
        return QStringLiteral("файл занят");
    case EXDEV:
        return QStringLiteral("файл и папка находятся на разных дисках");
    case ENOMEM:
        return QStringLiteral("не хватает памяти");
    case ENXIO:
        return QStringLiteral("устройство или адрес не существует");
    case EEXIST:
        return QStringLiteral("файл или папка с таким именем уже есть");
    case ENOTEMPTY:
        return QStringLiteral("папка не пуста");
    // Both EAGAIN and EINTR get the advice to try again, since the same operation may succeed when
    // repeated.
    case EAGAIN:
    case EINTR:
        return QStringLiteral("система попросила повторить попытку позже");
    case ENOLCK:
        return QStringLiteral("файловая система не даёт заблокировать файл");
    case EINVAL:
    case ENOSYS:
    case EOPNOTSUPP:
        return QStringLiteral("файловая система не поддерживает это действие");
    case EBADF:
    case ESTALE:
        return QStringLiteral("файл стал недоступен, пока с ним работали");
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
        return QStringLiteral("сетевой диск не отвечает");
    case ENODEV:
        return QStringLiteral("устройство не найдено");
    case ENOEXEC:
        return QStringLiteral("файл не является программой");
    case E2BIG:
        return QStringLiteral("слишком длинный список аргументов");
    case ECHILD:
    case ESRCH:
        return QStringLiteral("процесс не найден");
    // 0 is what errorNumber holds when no number was set, since the field defaults to 0, for
    // example a System failure made by failureOf.
    case 0:
        return QStringLiteral("причина неизвестна");
    default:
        // Never the bare number: the participant could do nothing with it.
        return QStringLiteral("непредвиденная ошибка операционной системы");
    }
}

// What went wrong, without what the program was doing.
QString describeWhat(const Failure &f)
{
    using What = Failure::What;
    // Most phrases are lowercase fragments that follow a prefix from describeFailure.
    // NoOutputPath, OverRunningProgram, FolderTakesNoFiles, NoRoomForProgram, BlockCutShort,
    // BlockRunsAway, NoDocumentsFolder and the Name kinds are whole sentences with a capital that
    // read on their own.
    switch (f.what) {
    case What::System:
        return describeSystemError(f.errorNumber);
    case What::IsFolder:
        return QStringLiteral("это папка, а не файл");
    case What::IsDevice:
        return QStringLiteral("это устройство, а не файл");
    case What::IsFifo:
        return QStringLiteral("это именованный канал, а не файл");
    case What::IsSocket:
        return QStringLiteral("это сокет, а не файл");
    case What::NotRegularFile:
        return QStringLiteral("это не обычный файл");
    case What::DanglingLink:
        return QStringLiteral("это символическая ссылка, которая никуда не ведёт");
    case What::SymbolicLink:
        return QStringLiteral("это символическая ссылка, а не файл");
    // The limit is shown in bytes, as stored, with no conversion to larger units.
    case What::TooLarge:
        return QStringLiteral("файл слишком большой: допустимо не более %1 байт").arg(f.bound);
    case What::FolderInPlace:
        return QStringLiteral("на этом месте находится папка");
    case What::FolderMissing:
        return QStringLiteral("папка %1 не существует").arg(shown(f.detail));
    case What::NotAFolder:
        return QStringLiteral("%1 — это файл, а не папка").arg(shown(f.detail));
    case What::FolderNotWritable:
        return QStringLiteral("нет прав на запись в папку %1").arg(shown(f.detail));
    case What::WriteProtected:
        return QStringLiteral("файл защищён от записи");
    // bound holds milliseconds and is shown in seconds in the default number format, so 2500 reads
    // as 2.5 and 3000 as 3.
    case What::ScratchBusy:
        return QStringLiteral("временную папку %1 занял другой процесс, и за %2 с она не освободилась")
            .arg(shown(f.detail), QString::number(double(f.bound) / 1000.0));
    case What::NoOutputPath:
        return QStringLiteral("Не указан путь, куда записать копию программы.");
    // The reason comes from errorNumber and the unreadable source from detail; path is left to the
    // prefix describeFailure adds.
    case What::SourceUnreadable:
        return QStringLiteral("не удалось прочитать %1: %2").arg(shown(f.detail), describeSystemError(f.errorNumber));
    case What::OverRunningProgram:
        return QStringLiteral("Нельзя записать копию поверх самой запущенной программы: %1").arg(shown(f.path));
    case What::BlockNotSearched:
        return QStringLiteral("не удалось прочитать файл, чтобы найти в нём блок настроек");
    case What::SettingNotStorable:
        return f.detail;
    case What::FolderTakesNoFiles:
        return QStringLiteral("В папку %1 нельзя записывать файлы: нет прав на запись.").arg(shown(f.path));
    case What::NoRoomForProgram: {
        // Both byte counts are shown in mebibytes with one decimal: a count of 5242880 and a bound
        // of 1048576 read as 5.0 MB needed and 1.0 MB free.
        constexpr double kMegabyte = 1024.0 * 1024.0;
        return QStringLiteral("На диске с папкой %1 не хватает места для новой программы: нужно %2 МБ, свободно %3 МБ.")
            .arg(shown(f.path), QString::number(double(f.count) / kMegabyte, 'f', 1),
                 QString::number(double(f.bound) / kMegabyte, 'f', 1));
    }
    case What::BlockCutShort:
        return QStringLiteral("Блок настроек в файле программы %1 повреждён: он обрывается на конце файла.")
            .arg(shown(f.path));
    case What::BlockRunsAway:
        // detail is placed after this sentence's own full stop, as a second sentence.
        return QStringLiteral("Блок настроек в файле программы %1 не годится. %2").arg(shown(f.path), f.detail);
    case What::CopyNotAProgram:
        return QStringLiteral("это не программа");
    case What::CopyWithoutBlock:
        return QStringLiteral("в ней нет блока настроек, это не копия этой программы");
    case What::CopyBlockCutShort:
        return QStringLiteral("её блок настроек повреждён: он обрывается на конце файла");
    case What::CopySettingsRunAway:
        return QStringLiteral(
            "её настройки ссылаются друг на друга так много раз, что страницы не уместились бы в памяти");
    case What::CopyUnreadable:
        return QStringLiteral("файл не читается");
    case What::CopyForeignBlock:
        return QStringLiteral("её блок настроек записан не этой программой или повреждён");
    case What::NoDocumentsFolder:
        return QStringLiteral(
            "Не найдена папка документов пользователя, поэтому рабочую папку программы "
            "«Ларитон» создать негде.");
    case What::DanglingLinkInPlace:
        return QStringLiteral("на её месте находится символическая ссылка, которая никуда не ведёт");
    case What::FileInPlace:
        return QStringLiteral("на её месте находится файл");
    case What::ProgramMissing:
        return QStringLiteral("файл программы не найден");
    case What::NotAProgramFile:
        return QStringLiteral("это не файл программы");
    case What::NotExecutable:
        return QStringLiteral("файлу не разрешено запускаться как программе");
    case What::StartRefused:
        return QStringLiteral(
            "система не дала запустить программу (возможно, папку смонтировали без права запуска "
            "программ или не хватает памяти)");
    case What::LinkNotAccepted:
        return QStringLiteral("программа xdg-open не приняла адрес");
    case What::LinkTargetMissing:
        return QStringLiteral("такого файла нет");
    case What::NoProgramToOpen:
        return QStringLiteral("на этом компьютере не нашлось программы, которая его открывает");
    case What::OpenerFailed:
        return QStringLiteral("программа, которой рабочий стол его открывает, сообщила об ошибке (код %1)")
            .arg(f.count);
    case What::OpenerMissing:
        return QStringLiteral(
            "не найдена программа xdg-open, которой рабочий стол открывает ссылки и файлы "
            "(её ставит пакет xdg-utils)");
    case What::OpenerCrashed:
        return QStringLiteral("программа xdg-open завершилась аварийно");
    case What::NotFromPackage:
        return QStringLiteral(
                   "пакет можно сделать только из программы, установленной из пакета, "
                   "а %1 не установлена из пакета")
            .arg(shown(f.path));
    case What::ToolMissing:
        return QStringLiteral(
                   "в системе нет программы %1 (она есть в каждой системе на основе Debian, "
                   "в пакете dpkg)")
            .arg(shown(f.path));
    // detail goes in unchanged after the colon, while the tool's path gets native separators.
    case What::ToolFailed:
        return QStringLiteral("программа %1 завершилась с ошибкой: %2").arg(shown(f.path), f.detail);
    case What::DatabaseDamaged:
        return QStringLiteral("не удалось разобрать сведения базы пакетов (%1)").arg(shown(f.path));
    case What::InstalledFileMissing:
        return QStringLiteral("установленного из пакета файла %1 больше нет; переустановите программу")
            .arg(shown(f.path));
    case What::InstalledFileChanged:
        return QStringLiteral("установленный из пакета файл %1 изменён после установки; переустановите программу")
            .arg(shown(f.path));
    case What::OddFileType:
        return QStringLiteral("%1 не файл, не папка и не ссылка").arg(shown(f.path));
    case What::NotUtf8:
        return QStringLiteral("файл настроек не в кодировке UTF-8");
    case What::LineWithoutEquals:
        return QStringLiteral("строка %1: нет знака «=»").arg(f.count);
    case What::UnknownSetting:
        // The line number is made text first, so that one two-string arg() call fills both
        // placeholders in a single pass.
        return QStringLiteral("строка %1: неизвестная настройка «%2»").arg(QString::number(f.count), f.detail);
    case What::LineNotStorable:
        // detail is appended after the substitution, so a '%' sequence in the check's sentence is
        // never read as a placeholder.
        return QStringLiteral("строка %1: ").arg(f.count) + f.detail;
    case What::NameWithSeparator:
        return QStringLiteral(
            "Название папки не может содержать знаки \"/\" и \"\\\": "
            "введите название без них!");
    case What::NameWithControlCharacter:
        return QStringLiteral(
            "В названии папки есть невидимый управляющий символ "
            "(например, перевод строки или табуляция): введите название без него!");
    case What::NameWithFormatCharacter:
        return QStringLiteral(
            "В названии папки есть невидимый символ форматирования текста "
            "(например, знак направления письма): введите название без него!");
    case What::NameIsDots:
        return QStringLiteral(
            "Названия \".\" и \"..\" обозначают уже существующие папки: "
            "введите другое название!");
    case What::NameTooLong:
        // The two chained arg() calls fill %1 with count and then %2 with bound, since each call
        // takes the lowest placeholder left.
        return QStringLiteral(
                   "Название папки слишком длинное: в нём %1 байт, а файловая система "
                   "допускает не больше %2. Введите название короче!")
            .arg(f.count)
            .arg(f.bound);
    case What::SiteFolderAppeared:
        return QStringLiteral("папка с таким названием появилась, пока сайт записывался");
    case What::PageMissing:
        // detail here is a page name, not a path, so it goes in without separator conversion.
        return QStringLiteral("в программе нет страницы %1").arg(f.detail);
    case What::PictureMissing:
        return QStringLiteral("в программе нет картинки %1").arg(f.detail);
    case What::AboutPageRunsAway:
        // bound is already in megabytes and is shown as it is.
        return QStringLiteral(
                   "страница about.htm с подставленными настройками заняла бы больше %1 МБ: "
                   "настройки этой копии программы ссылаются друг на друга слишком много раз")
            .arg(f.bound);
    }
    // Reached only for a What value without a case above, such as one cast from an out-of-range
    // integer. It falls back to the system error text.
    return describeSystemError(f.errorNumber);
}

} // namespace

// The prefix is chosen by during, and path appears only in it. With During::Unsaid, the path shows
// only where describeWhat puts it itself. Example: During::Writing with a System failure, ENOSPC
// and path /tmp/a gives "Не удалось записать /tmp/a: на диске не осталось места".
QString describeFailure(const Failure &failure)
{
    using During = Failure::During;
    QString what = describeWhat(failure);
    const QString path = shown(failure.path);
    switch (failure.during) {
    case During::Unsaid:
        return what;
    case During::Reading:
        return QStringLiteral("Не удалось прочитать %1: %2").arg(path, what);
    case During::Writing:
        return QStringLiteral("Не удалось записать %1: %2").arg(path, what);
    case During::CopyingInto:
        return QStringLiteral("Не удалось скопировать программу в %1: %2").arg(path, what);
    case During::SettingPermissions:
        return QStringLiteral("Не удалось задать права файла %1: %2").arg(path, what);
    // This prefix and the next end with their own full stop, so describeFailureAsSentence adds
    // none to them.
    case During::ReadingProgramFile:
        return QStringLiteral("Не удалось прочитать файл программы %1 (%2).").arg(path, what);
    case During::MakingWorkingFolder:
        return QStringLiteral("Не удалось создать рабочую папку программы «%1»: %2.").arg(path, what);
    // The package prefixes start in lowercase, unlike Reading and Writing, so the text can stand
    // inside a longer sentence about the package.
    case During::ReadingForPackage:
        return QStringLiteral("не удалось прочитать %1: %2").arg(path, what);
    case During::WritingForPackage:
        return QStringLiteral("не удалось записать %1: %2").arg(path, what);
    case During::ReadingCopySettings:
        return QStringLiteral("не удалось прочитать настройки программы %1: %2").arg(path, what);
    case During::StartingProgram:
        return QStringLiteral("не удалось запустить программу %1: %2").arg(path, what);
    }
    // Reached only for a During value outside the enumerators, and the phrase is then returned
    // without a prefix.
    return what;
}

QString describeFailureAsSentence(const Failure &failure)
{
    // A full stop is added only when missing, so texts that already end in one, such as those of
    // NoOutputPath or ReadingProgramFile, are not doubled.
    QString sentence = describeFailure(failure);
    if (!sentence.endsWith(QLatin1Char('.')))
        sentence += QLatin1Char('.');
    return sentence;
}
