/*
 * Turns the participant's typed folder name and the preview page into a finished site folder
 * inside the working folder, telling the participant every outcome. write() checks the name, the
 * working folder and any existing entry before writeFiles() builds the site inside a held scratch
 * folder. The site only becomes visible through one move at the end. Embedded files come through
 * the replaceable loader, so any missing one stops the write.
 */
#include "SiteFolderWriter.h"

#include "Cp1251.h"
#include "HtmlDocument.h"
#include "ResourceStore.h"
#include "ScratchEntries.h"
#include "SpaceTrim.h"
#include "TextFileWriter.h"
#include "UserNotifier.h"
#include "FailureText.h"
#include "WriteFailure.h"
#include "Placeholders.h"
#include "CharacterReferences.h"
#include "SiteFolderName.h"
#include "SiteTemplate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

// An empty loader falls back to ResourceStore::load, so production callers pass nothing.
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
    // QFileInfo::exists() follows links and is false for a dangling one; isSymLink() still counts
    // such a link as taking the name.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

std::optional<QByteArray> SiteFolderWriter::resource(const QString &name) const
{
    return m_loadResource(name);
}

bool SiteFolderWriter::write(const QString &typedName, const HtmlDocument &preview)
{
    // Trimming comes first, so a name of only spaces gets the "enter a name" message, not a name
    // failure.
    const QString name = trimSpaces(typedName);
    if (name.isEmpty()) {
        m_notifier.showMessage(QStringLiteral("Введите название создаваемой папки с сайтом!"));
        return false;
    }
    // The working folder is made before the name check, because that check asks the file system
    // under it how long a name may be.
    if (const auto failure = m_workingFolder.make()) {
        m_notifier.showMessage(describeFailure(*failure) + QStringLiteral("\nСайт не создан."));
        return false;
    }
    // Checked before the name is used as a path: a name that is not one plain entry of
    // the working folder would reach somewhere else.
    if (const auto failure = siteFolderNameFailure(name, m_workingFolder.path())) {
        m_notifier.showMessage(describeFailure(*failure));
        return false;
    }
    // Safe to join only because the name was proven to be a single entry with no separators.
    const QString folder = m_workingFolder.path() + QLatin1Char('/') + name;
    if (pathExists(folder)) {
        m_notifier.showMessage(QStringLiteral("Папка с сайтом с  названием \"") + name
                               + QStringLiteral("\" уже создавалась, введите другое название!"));
        return false;
    }
    if (const auto failure = writeFiles(folder, preview)) {
        m_notifier.showMessage(QStringLiteral("Не удалось создать сайт в папке \"%1\": %2. "
                                              "Ничего не записано.")
                                   .arg(QDir::toNativeSeparators(folder), describeFailure(*failure)));
        return false;
    }
    m_notifier.showMessage(QStringLiteral("Сайт успешно создан. Он находится в дирректории \"") + folder
                           + QStringLiteral(" !!"));
    return true;
}

std::optional<Failure> SiteFolderWriter::writeFiles(const QString &folder, const HtmlDocument &preview) const
{
    // What killed writers left behind goes first; a write still at work holds its folder.
    const QString &base = m_workingFolder.path();
    // Leftovers are cleared before a new scratch folder is held, so the new one is never taken for
    // debris.
    ScratchEntries::removeLeftovers(base);
    const ScratchEntries::Folder scratch(base);
    if (!scratch.held())
        return scratch.failureFor(folder);
    // The site is made inside the scratch folder and leaves it whole, under its own name.
    const QString kSite = QStringLiteral("site");
    const QDir into(scratch.filePath(kSite));
    if (!QDir().mkdir(into.path()))
        return writeFailure(into.path(), errno);

    std::optional<Failure> failure;
    // The lambda keeps only the latest error, so each later write runs only while failure is still
    // empty and the first failure stands.
    const auto writeFile = [&failure, &into](const QString &name, const QByteArray &bytes) {
        if (const int error = writeNewFile(into.filePath(name), bytes))
            failure = systemFailure(error, into.filePath(name));
    };
    // The page is taken from the preview as it stands, with the template's picture prefix stripped
    // so the pictures resolve beside index.html.
    const QString page = SiteTemplate::withoutPicturePrefix(preview.documentElement().outerHtml());
    writeFile(QStringLiteral("index.html"), textFileBytes(withCharacterReferences(page)));

    if (!failure) {
        if (const auto about = resource(QStringLiteral("ABOUT.HTM"))) {
            // about.htm gets the same placeholder filling as the template; an expansion that would
            // grow too large yields nothing here.
            if (const auto filled = expandPlaceholdersWithin(m_settings, Cp1251::decode(*about))) {
                writeFile(QStringLiteral("about.htm"), textFileBytes(withCharacterReferences(*filled)));
            } else {
                // The bound is the same megabyte figure the constructor's "too large" message
                // reports.
                failure = failureOf(Failure::What::AboutPageRunsAway);
                failure->bound = kMaxExpandedPageLength * 2 / (1024 * 1024);
            }
        } else {
            failure = failureOf(Failure::What::PageMissing, {}, QStringLiteral("ABOUT.HTM"));
        }
    }
    const struct {
        const char *resourceName;
        const char *fileName;
    } pictures[] = {{"LARITON-EKOOVER.GIF", "lariton-ekoover.gif"}, {"SCRIN200.GIF", "scrin200.gif"}};
    // Pictures are skipped once anything has failed, so a failed site never gets partial files.
    for (const auto &picture : pictures) {
        if (failure)
            break;
        if (const auto bytes = resource(QLatin1String(picture.resourceName)))
            writeFile(QLatin1String(picture.fileName), *bytes);
        else
            failure = failureOf(Failure::What::PictureMissing, {}, QLatin1String(picture.resourceName));
    }
    if (failure)
        return failure;
    // Never over a folder of that name made meanwhile.
    if (const int error =
            scratch.moveOut(kSite, folder, ScratchEntries::Placement::NoReplace, ScratchEntries::Durability::Synced)) {
        // EEXIST means something took the site folder's name after the existence check, which gets
        // its own message; any other error is reported with its system description.
        return error == EEXIST ? failureOf(Failure::What::SiteFolderAppeared, folder) : systemFailure(error, folder);
    }
    return std::nullopt;
}
