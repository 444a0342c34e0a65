#pragma once

#include <QString>

// Why a package to hand on could not be made: what failed, on which path, and the
// system's error number or the tool's own words. The sentence for the participant is made
// from it in one place, describePackageFailure().
struct PackageFailure {
    enum class Kind {
        NotFromPackage,   // the running program is not a file of the installed package
        ToolMissing,      // `path` names the dpkg tool that is not on the system
        ToolFailed,       // the tool at `path` ended with an error; `detail` holds its words
        DatabaseDamaged,  // the package database's answer could not be understood; `path` names what
        FileMissing,      // a file the package installed is gone
        FileChanged,      // a file the package installed no longer has the contents it installed
        FileUnreadable,   // `errorNumber` says why
        WriteFailed,      // `errorNumber` says why
        OddFileType,      // the package installed something that is neither file, folder nor link
        ProgramNotWritten // the program itself could not be written; `detail` says why
    };
    Kind kind = Kind::WriteFailed;
    QString path;
    int errorNumber = 0;
    QString detail;

    bool operator==(const PackageFailure &) const = default;
};

// The failure in one Russian sentence (or two), naming the path.
QString describePackageFailure(const PackageFailure &failure);
