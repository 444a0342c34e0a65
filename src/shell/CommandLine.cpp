/*
 * Handles the program's command-line options before any window appears: runCommandLineOption
 * decides whether the arguments are an option at all, rejects unknown ones, and dispatches to
 * printing, copy making or package making. Each action obtains this copy's settings through
 * startupSettings, which loads without writing, and reports every problem on standard error with
 * exit code 2, success with 0. The program's options must stand first; other dash arguments pass
 * only if the toolkit takes them.
 */
#include "CommandLine.h"

#include "ConfiguredCopy.h"
#include "CopySettingsStartup.h"
#include "ExecutableFile.h"
#include "FailureText.h"
#include "HandOnPackaging.h"
#include "ProjectStartup.h"
#include "RebrandingFiles.h"
#include "RegularFile.h"
#include "SettingsAssignments.h"
#include "WorkingFolderChoice.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <utility>

namespace {

void printLine(std::FILE *stream, const QString &text)
{
    // Encoded as UTF-8 with a newline and written as raw bytes; nothing is flushed here.
    const QByteArray bytes = text.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

// The settings this copy starts with: its block, or the defaults; for the installed
// program, those of the rebranded copy in the participant's working folder. Nothing is
// written to find them out.
StorableSettings startupSettings(const QString &installedExecutable)
{
    SilentProgress progress;
    // An empty path means there is no rebranded copy to consult, so the block or defaults of the
    // running executable are read.
    const QString copy = RebrandingFiles::ofRunningProgram(chooseWorkingFolder(installedExecutable)).rebrandedCopy();
    SettingsStartup startup =
        copy.isEmpty() ? loadProjectSettings(ExecutableFile::path(), progress)
                       : loadSettingsWithCopy(ExecutableFile::path(), copy, progress, CopyUpdate::NotAllowed);
    if (!startup.notice.isEmpty())
        printLine(stderr, startup.notice);
    return std::move(startup.settings);
}

int printSettings(const QString &installedExecutable)
{
    const ProjectSettings settings = startupSettings(installedExecutable);
    // Only entries 1..26, one "key=value" line each in index order; entries 0 and 27..30 are not
    // printed.
    for (int i = ProjectSettings::kFirst; i <= ProjectSettings::kLast; ++i)
        printLine(stdout, settings[i].key + QLatin1Char('=') + settings[i].value);
    std::fflush(stdout);
    return 0;
}

int makeCopy(const QString &settingsPath, const QString &outputPath, const QString &installedExecutable)
{
    // Both paths are checked before anything is read; if the settings path is empty, the message
    // names it, otherwise the copy's path.
    if (settingsPath.isEmpty() || outputPath.isEmpty()) {
        printLine(stderr,
                  QStringLiteral("--make-copy: путь %1 пуст.")
                      .arg(settingsPath.isEmpty() ? QStringLiteral("файла настроек") : QStringLiteral("копии")));
        return 2;
    }
    // Only a plain file of sane size: a FIFO would block, /dev/zero would never end.
    const RegularFileRead read = readRegularFile(settingsPath, kMaxAssignmentsFileBytes);
    if (read.failure) {
        printLine(stderr, QStringLiteral("Не удалось прочитать файл настроек %1: %2")
                              .arg(settingsPath, describeFailure(*read.failure)));
        return 2;
    }
    // The settings are loaded only after the file was read, so an unreadable file fails before any
    // loading notice is printed. The lines are applied to this copy's settings, so entries they do
    // not name keep their current values.
    const AssignmentsResult applied = applySettingAssignments(read.bytes, startupSettings(installedExecutable));
    if (!applied.settings) {
        printLine(stderr, QStringLiteral("%1: %2").arg(settingsPath, describeFailure(*applied.failure)));
        return 2;
    }
    if (const auto failure = writeConfiguredCopy(*applied.settings, ExecutableFile::path(), outputPath)) {
        printLine(stderr, describeFailure(*failure));
        return 2;
    }
    return 0;
}

int makePackage(const QString &outputPath, const QString &installedExecutable)
{
    if (outputPath.isEmpty()) {
        printLine(stderr, QStringLiteral("--make-package: путь пакета пуст."));
        return 2;
    }
    // As for a copy: only a regular file or nothing is replaced, in a folder that takes files.
    if (const auto failure = whyNotReplaceableByFile(outputPath)) {
        // whileDoing attaches the writing step and the path to the failure before it is turned
        // into a sentence.
        printLine(stderr, describeFailureAsSentence(whileDoing(*failure, Failure::During::Writing, outputPath)));
        return 2;
    }
    const QFileInfo output(outputPath);
    // The folder checked is the output's absolute path, so a bare file name is checked in the
    // current directory.
    if (!canCreateFilesIn(output.absolutePath())) {
        printLine(stderr, describeFailure(failureOf(Failure::What::FolderTakesNoFiles, output.absolutePath())));
        return 2;
    }
    // A package is made only when the running executable is the installed one; any other
    // executable is refused.
    if (!isSameFile(ExecutableFile::path(), installedExecutable)) {
        printLine(stderr, QStringLiteral("Пакет не создан: пакет может сделать только программа, установленная "
                                         "из пакета (%1), а запущена %2.")
                              .arg(installedExecutable, ExecutableFile::path()));
        return 2;
    }
    // The package gets this copy's settings and is written into the output folder under the
    // output's file name.
    const HandOnOutcome package = makeHandOnPackage(startupSettings(installedExecutable), ExecutableFile::path(),
                                                    output.absolutePath(), output.fileName());
    // An empty package path marks failure.
    if (package.packagePath.isEmpty()) {
        printLine(stderr, QStringLiteral("Пакет не создан: %1.").arg(describeFailure(*package.failure)));
        return 2;
    }
    return 0;
}

const char kUsage[] =
    "Использование: lariton [параметр]\n"
    "Без параметров запускает программу проекта «Ларитон».\n"
    "\n"
    "  --print-settings          вывести настройки этой копии, по одной «ключ=значение» в строке\n"
    "  --make-copy НАСТРОЙКИ КОПИЯ\n"
    "                            записать КОПИЮ программы с настройками этой копии, изменёнными\n"
    "                            строками «ключ=значение» из файла НАСТРОЙКИ (UTF-8)\n"
    "  --make-package ПАКЕТ      записать ПАКЕТ Debian для раздачи: установленная из пакета программа\n"
    "                            с настройками этой копии\n"
    "  --help                    эта справка\n"
    "  --version                 версия программы\n";

// Only the first argument is compared with these five.
const QStringList kOptions = {QStringLiteral("--print-settings"), QStringLiteral("--make-copy"),
                              QStringLiteral("--make-package"), QStringLiteral("--help"), QStringLiteral("--version")};

// The toolkit's own options, which it takes off the command line itself; those that take
// a value take the next argument (or "=value").
const QStringList kToolkitOptionsWithValue = {QStringLiteral("-platform"),
                                              QStringLiteral("-platformpluginpath"),
                                              QStringLiteral("-platformtheme"),
                                              QStringLiteral("-plugin"),
                                              QStringLiteral("-qwindowgeometry"),
                                              QStringLiteral("-qwindowicon"),
                                              QStringLiteral("-qwindowtitle"),
                                              QStringLiteral("-session"),
                                              QStringLiteral("-style"),
                                              QStringLiteral("-stylesheet"),
                                              QStringLiteral("-display"),
                                              QStringLiteral("-geometry"),
                                              QStringLiteral("-name"),
                                              QStringLiteral("-title"),
                                              QStringLiteral("-visual")};
const QStringList kToolkitFlags = {QStringLiteral("-reverse"), QStringLiteral("-widgetcount"),
                                   QStringLiteral("-nograb"), QStringLiteral("-dograb"), QStringLiteral("-sync")};

} // namespace

std::optional<QString> unknownOption(const QStringList &arguments)
{
    // The program's options stand first; what follows them is theirs to judge.
    if (!arguments.isEmpty() && kOptions.contains(arguments.first()))
        return std::nullopt;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // Arguments without a leading dash are not options here, so "lariton notes.txt" yields
        // nothing.
        if (!argument.startsWith(QLatin1Char('-')))
            continue;
        // The toolkit reads "--style" as "-style" too.
        QString name = argument.startsWith(QLatin1String("--")) ? argument.mid(1) : argument;
        const bool withValue = name.contains(QLatin1Char('='));
        name = name.section(QLatin1Char('='), 0, 0);
        if (kToolkitFlags.contains(name))
            continue;
        if (kToolkitOptionsWithValue.contains(name)) {
            // Example: for "-style fusion", "fusion" is skipped too; a "-style" in last place
            // simply ends the loop.
            if (!withValue)
                ++i; // its value, whatever it looks like
            continue;
        }
        // The argument is returned as typed: "-reverse --print-settings" gives "--print-settings",
        // because the program's options count only in first place.
        return argument;
    }
    return std::nullopt;
}

bool isCommandLineOption(const QStringList &arguments)
{
    // True for a program option in first place or for any argument unknownOption rejects; plain
    // words alone make it false.
    return (!arguments.isEmpty() && kOptions.contains(arguments.first())) || unknownOption(arguments);
}

std::optional<int> runCommandLineOption(const QStringList &arguments, const QString &installedExecutable)
{
    // Nothing means the arguments hold no option to handle here.
    if (!isCommandLineOption(arguments))
        return std::nullopt;
    // Here unknownOption is sure to return an argument, since isCommandLineOption held and the
    // first argument is not a program option.
    if (arguments.isEmpty() || !kOptions.contains(arguments.first())) {
        printLine(stderr, QStringLiteral("Неизвестный параметр «%1». Параметры программы: lariton --help.")
                              .arg(*unknownOption(arguments)));
        return 2;
    }
    const QString &option = arguments.first();
    // --help, --version and --print-settings ignore any further arguments.
    if (option == QLatin1String("--help")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (option == QLatin1String("--version")) {
        printLine(stdout, QStringLiteral("lariton ") + QCoreApplication::applicationVersion());
        return 0;
    }
    if (option == QLatin1String("--print-settings"))
        return printSettings(installedExecutable);
    if (option == QLatin1String("--make-package")) {
        if (arguments.size() != 2) {
            printLine(stderr, QStringLiteral("--make-package ждёт один аргумент: путь пакета."));
            return 2;
        }
        return makePackage(arguments.at(1), installedExecutable);
    }
    // Only --make-copy is left of the five options, so no comparison is needed; it takes exactly
    // two arguments after itself.
    if (arguments.size() != 3) {
        printLine(stderr, QStringLiteral("--make-copy ждёт два аргумента: файл настроек и путь копии."));
        return 2;
    }
    return makeCopy(arguments.at(1), arguments.at(2), installedExecutable);
}
