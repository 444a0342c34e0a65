#pragma once

#include "PackageFailure.h"
#include "PackageTree.h"

#include <QString>

#include <optional>

// The participant's own Debian package of the program: the installed package with the
// program carrying the participant's settings. It is built by dpkg-deb in a hidden folder
// beside where it goes, flushed to the disk, and renamed into place only when whole, so a
// package is either complete or absent.

struct PackageTools {
    QString dpkgDeb;
    QString dpkgQuery;
    // The system's own, found in its program folders only; a tool that is missing stays
    // named by its bare name, and using it reports it missing.
    static PackageTools ofSystem();
};

struct HandOnPackageResult {
    QString path; // of the package written, when there is no failure
    std::optional<Failure> failure;
};

// Builds the package from `source` with `dpkgDeb` and puts it at `outputFolder`/`outputName`;
// an empty name gives the package's Debian file name (NAME_VERSION_ARCH.deb). Whatever
// fails, nothing is left of the attempt.
HandOnPackageResult buildHandOnPackage(const PackageSource &source, const QString &dpkgDeb, const QString &outputFolder,
                                       const QString &outputName = {});

// Removes the packages to hand on of `package` in `folder` that an earlier build left there,
// except `keep` (a file name): plain files with names that only buildHandOnPackage gives.
void removeEarlierPackages(const QString &folder, const QString &package, const QString &keep);
