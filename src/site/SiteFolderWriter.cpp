#include "SiteFolderWriter.h"

#include "Cp1251.h"
#include "HtmlDocument.h"
#include "ResourceStore.h"
#include "ScratchEntries.h"
#include "SpaceTrim.h"
#include "TextFileWriter.h"
#include "UserNotifier.h"
#include "WriteFailure.h"
#include "Placeholders.h"
#include "CharacterReferences.h"
#include "SiteFolderName.h"
#include "SiteTemplate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>

namespace {

// Renames without ever replacing: a folder of that name made meanwhile is not overwritten.
QString renameNoReplace(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return {};
    if (errno != EINVAL && errno != ENOSYS)
        return QString::fromLocal8Bit(std::strerror(errno));
    // A file system that cannot promise "no replace": look first, then rename.
    if (SiteFolderWriter::pathExists(to))
        return QString::fromLocal8Bit(std::strerror(EEXIST));
    if (std::rename(source.constData(), target.constData()) == 0)
        return {};
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The hidden folders a site is written into, and the name of each.
const QString kHiddenFolderPattern = QStringLiteral("\\.site-[0-9a-f]{8}");

// A new hidden folder beside the site folder; empty when none could be made.
QString makeHiddenFolder(const QString &parent)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name =
            QStringLiteral(".site-%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        const QString path = QDir(parent).filePath(name);
        if (!SiteFolderWriter::pathExists(path) && QDir().mkdir(path))
            return path;
    }
    return {};
}

} // namespace

SiteFolderWriter::SiteFolderWriter(WorkingFolder workingFolder, const ProjectSettings &settings, UserNotifier &notifier,
                                   ResourceLoader loadResource)
    : m_workingFolder(std::move(workingFolder))
    , m_settings(settings)
    , m_notifier(notifier)
    , m_loadResource(loadResource ? std::move(loadResource) : ResourceLoader(&ResourceStore::load))
{
}

bool SiteFolderWriter::pathExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

std::optional<QByteArray> SiteFolderWriter::resource(const QString &name) const
{
    return m_loadResource(name);
}

bool SiteFolderWriter::write(const QString &typedName, const HtmlDocument &preview)
{
    const QString name = trimSpaces(typedName);
    if (name.isEmpty()) {
        m_notifier.showMessage(QStringLiteral("Введите название создаваемой папки с сайтом!"));
        return false;
    }
    if (const QString problem = m_workingFolder.make(); !problem.isEmpty()) {
        m_notifier.showMessage(problem + QStringLiteral("\nСайт не создан."));
        return false;
    }
    // Checked before the name is used as a path: a name that is not one plain entry of
    // the working folder would reach somewhere else.
    const QString problem = siteFolderNameProblem(name, m_workingFolder.path());
    if (!problem.isEmpty()) {
        m_notifier.showMessage(problem);
        return false;
    }
    const QString folder = m_workingFolder.path() + QLatin1Char('/') + name;
    if (pathExists(folder)) {
        m_notifier.showMessage(QStringLiteral("Папка с сайтом с  названием \"") + name
                               + QStringLiteral("\" уже создавалась, введите другое название!"));
        return false;
    }
    if (const auto failure = writeFiles(folder, preview)) {
        m_notifier.showMessage(QStringLiteral("Не удалось создать сайт в папке \"%1\": %2. "
                                              "Ничего не записано.")
                                   .arg(QDir::toNativeSeparators(folder), failure->reason));
        return false;
    }
    m_notifier.showMessage(QStringLiteral("Сайт успешно создан. Он находится в дирректории \"") + folder
                           + QStringLiteral(" !!"));
    return true;
}

std::optional<SiteFolderWriter::Failure> SiteFolderWriter::writeFiles(const QString &folder,
                                                                      const HtmlDocument &preview) const
{
    // What a killed write left behind goes first; a write still at work holds its folder.
    const QString &base = m_workingFolder.path();
    ScratchEntries::removeLeftovers(base, kHiddenFolderPattern, ScratchEntries::Kind::Folder);
    const ScratchEntries::Created made =
        ScratchEntries::createHeld(base, ScratchEntries::Kind::Folder, [&base] { return makeHiddenFolder(base); });
    const QString &hidden = made.path;
    if (hidden.isEmpty())
        return Failure{describeWriteFailure(folder, errno)};
    const QDir into(hidden);

    QString reason;
    const QString page = SiteTemplate::withoutPicturePrefix(preview.documentElement().outerHtml());
    TextWriteResult written = writeTextFile(into.filePath(QStringLiteral("index.html")), withCharacterReferences(page));
    if (!written.ok)
        reason = written.error;

    if (reason.isEmpty()) {
        if (const auto about = resource(QStringLiteral("ABOUT.HTM"))) {
            if (const auto filled = expandPlaceholdersWithin(m_settings, Cp1251::decode(*about))) {
                written = writeTextFile(into.filePath(QStringLiteral("about.htm")), withCharacterReferences(*filled));
                if (!written.ok)
                    reason = written.error;
            } else {
                reason = QStringLiteral(
                             "страница about.htm с подставленными настройками заняла бы больше %1 МБ: "
                             "настройки этой копии программы ссылаются друг на друга слишком много раз")
                             .arg(kMaxExpandedPageLength * 2 / (1024 * 1024));
            }
        } else {
            reason = QStringLiteral("в программе нет страницы ABOUT.HTM");
        }
    }
    const struct {
        const char *resourceName;
        const char *fileName;
    } pictures[] = {{"LARITON-EKOOVER.GIF", "lariton-ekoover.gif"}, {"SCRIN200.GIF", "scrin200.gif"}};
    for (const auto &picture : pictures) {
        if (!reason.isEmpty())
            break;
        const auto bytes = resource(QLatin1String(picture.resourceName));
        reason = bytes ? writeBinaryFile(into.filePath(QLatin1String(picture.fileName)), *bytes)
                       : QStringLiteral("в программе нет картинки %1").arg(QLatin1String(picture.resourceName));
    }

    if (reason.isEmpty())
        reason = renameNoReplace(hidden, folder);
    if (reason.isEmpty())
        return std::nullopt;
    QDir(hidden).removeRecursively();
    return Failure{reason};
}
