#pragma once

#include <QString>

// The two files of a rebranding, both in the program's folder: the main file and the
// temporary copy, whose name is the main file's with "_" in front ("lariton" and
// "_lariton"; "lariton.exe" and "_lariton.exe" where executables carry ".exe").
struct RebrandingFiles {
    QString mainFile;
    QString temporaryCopy;

    // `baseName` is the running executable's name without folder and extension; when
    // it begins with "_" the running program is the temporary copy itself.
    static RebrandingFiles around(const QString &folder, const QString &baseName, const QString &suffix);
    static RebrandingFiles ofRunningProgram();
};
