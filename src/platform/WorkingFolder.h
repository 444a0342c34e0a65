#pragma once

#include "Failure.h"

#include <QString>

#include <optional>

// The folder where the program writes what it makes: "cur.htm", "email.txt", site
// folders and rebranded copies. It is made when something is first written into it,
// not at start-up, so a program that only shows pages leaves no trace.
class WorkingFolder final {
public:
    explicit WorkingFolder(QString path);

    // Empty when there is nowhere to put the folder (no documents folder).
    const QString &path() const { return m_path; }
    QString filePath(const QString &name) const;

    // Makes the folder, and the folders above it, when missing. Nothing when it is there
    // now; otherwise why it is not.
    std::optional<Failure> make() const;

private:
    QString m_path;
};

// Why make() could not make the folder at `path`, `errorNumber` being the system's
// reason. An empty path means that there is no documents folder.
Failure workingFolderFailure(const QString &path, int errorNumber);
