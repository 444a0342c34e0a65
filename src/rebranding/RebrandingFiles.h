#pragma once

#include <QString>

struct WorkingFolderChoice;

// The files of a rebranding: the main file and the temporary copy, whose name is the
// main file's with "_" in front ("lariton" and "_lariton"; "lariton.exe" and
// "_lariton.exe" where executables carry ".exe"), both in the working folder.
struct RebrandingFiles {
    QString folder; // the working folder; empty when there is none (no documents folder)
    QString mainFile;
    QString temporaryCopy;
    // The running program when it is not the main file (the installed program, whose
    // copy lives in the user's own folder): every new main file is made from it, and it
    // is what starts again after a rebranding. Empty when the running program is the
    // main file itself and hands over through the temporary copy.
    QString installedProgram;

    bool rewritesRunningProgram() const { return installedProgram.isEmpty(); }

    // `baseName` is the running executable's name without folder and extension; when
    // it begins with "_" the running program is the temporary copy itself.
    static RebrandingFiles around(const QString &folder, const QString &baseName, const QString &suffix);
    static RebrandingFiles ofRunningProgram();
    // "lariton" in `workingFolder`, made from `installedProgram`, which runs from elsewhere.
    static RebrandingFiles inWorkingFolder(const QString &workingFolder, const QString &installedProgram);
    // The running program's: beside it when the working folder is its own folder, else
    // in the working folder. A temporary copy ("_" name) always works beside itself:
    // it was written there, and its main file is there.
    static RebrandingFiles ofRunningProgram(const WorkingFolderChoice &working);

    // The copy whose settings the running program starts with, when it is not the
    // running program itself; empty otherwise.
    QString rebrandedCopy() const { return rewritesRunningProgram() ? QString() : mainFile; }
};
