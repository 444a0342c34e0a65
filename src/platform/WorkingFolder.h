#pragma once

#include <QString>

// The folder where the program writes what it makes: "cur.htm", "email.txt", site
// folders and rebranded copies. It is made when something is first written into it,
// not at start-up, so a program that only shows pages leaves no trace.
class WorkingFolder final {
public:
    explicit WorkingFolder(QString path);

    // Empty when there is nowhere to put the folder (no documents folder).
    const QString &path() const { return m_path; }
    QString filePath(const QString &name) const;

    // Makes the folder, and the folders above it, when missing. Empty when it is there
    // now; otherwise a sentence for the participant that names the folder and says why.
    QString make() const;

private:
    QString m_path;
};

// The sentence make() says when the folder at `path` could not be made, `errorNumber`
// being the system's reason. An empty path means that there is no documents folder.
QString workingFolderProblem(const QString &path, int errorNumber);
