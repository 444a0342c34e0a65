#pragma once

#include "WorkingFolder.h"

#include <functional>

// Whether this user may create files in a folder. Asked by really trying: file modes
// do not tell, since they do not stop root, and a read-only mount ignores them.
using FolderProbe = std::function<bool(const QString &folder)>;

struct WorkingFolderChoice {
    WorkingFolder folder;
    // The executable's own folder: everything goes where a program run from its own
    // folder has always put it, and a rebranding rewrites the running program.
    bool besideProgram = true;
};

// The running program's path and where the package installs it: named, since one in the
// other's place would choose the wrong folder without a sign.
struct ProgramPaths {
    QString running;
    QString installed;
};

// The folder the program writes into: the running program's own folder when it is not
// the installed program and this user may create files there; otherwise "Ларитон" inside
// `documentsFolder` (nowhere when that is empty). The installed program never writes
// beside itself, not even as root, and its folder is not even tried.
WorkingFolderChoice chooseWorkingFolder(const ProgramPaths &programs, const QString &documentsFolder,
                                        const FolderProbe &mayCreateFiles);

// The documents folder as the system reports it, when it can hold the working folder:
// an absolute path, in a home that is set. Otherwise empty (no documents folder): a
// relative one would put every file under whatever folder the program was started from.
QString usableDocumentsFolder(const QString &reported, bool homeIsSet);

// The same for the running program and this user.
WorkingFolderChoice chooseWorkingFolder(const QString &installedExecutablePath);

// True when a file can be created in `folder`: one is made and removed again.
bool canCreateFilesIn(const QString &folder);

// True when both paths name the same file, links followed; a path that names nothing
// is compared as written, cleaned.
bool isSameFile(const QString &a, const QString &b);
