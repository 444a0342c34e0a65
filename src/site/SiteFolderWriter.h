#pragma once

#include "Failure.h"
#include "ProjectSettings.h"
#include "WorkingFolder.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class HtmlDocument;
class UserNotifier;

// Writes the finished site into a new folder inside the working folder (made when
// missing): the preview
// page as index.html, the project's description page as about.htm and the two pictures
// the page shows. The folder appears whole or not at all: its files are written into a
// scratch folder beside it and the site folder leaves it, flushed to the disk, only when
// all are there, and never over anything that took its name meanwhile.
class SiteFolderWriter final {
public:
    // The program's embedded files by name; replaceable so tests can make one go missing.
    using ResourceLoader = std::function<std::optional<QByteArray>(const QString &name)>;

    SiteFolderWriter(WorkingFolder workingFolder, const ProjectSettings &settings, UserNotifier &notifier,
                     ResourceLoader loadResource = {});

    // "КОМПИЛИРОВАТЬ!": the typed name (spaces at both ends ignored) and the preview as it
    // is now. Every outcome is told to the participant; true when the folder was written.
    bool write(const QString &typedName, const HtmlDocument &preview);

    // IzFolder: true when a file, folder or link of that path exists.
    static bool pathExists(const QString &path);

private:
    std::optional<Failure> writeFiles(const QString &folder, const HtmlDocument &preview) const;
    std::optional<QByteArray> resource(const QString &name) const;

    WorkingFolder m_workingFolder;
    const ProjectSettings &m_settings;
    UserNotifier &m_notifier;
    ResourceLoader m_loadResource;
};
