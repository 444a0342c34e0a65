#pragma once

#include "InstalledPackage.h"
#include "PackageFailure.h"

#include <QString>

#include <functional>
#include <optional>

// Writes the program with the participant's settings at the path given; returns why it
// could not, if it could not.
using ProgramWriter = std::function<std::optional<Failure>(const QString &path)>;

// Where the files of a package to hand on come from: the installed package's files as they
// lie under `fileRoot` ("" for the system itself), except `programPath`, which
// `writeProgram` writes anew.
struct PackageSource {
    InstalledPackage installed;
    QString fileRoot;
    QString programPath;
    ProgramWriter writeProgram;
};

struct StagedTree {
    QString version; // the new package's version
    std::optional<Failure> failure;
};

// Fills the empty folder `stagingRoot` as dpkg-deb --build wants it: every path of the
// installed package with its mode (folders, files, links), each file checked against the
// sum the package installed it with, the program written anew, and DEBIAN/ with the
// installed control data under the new version, MD5 sums made anew and the other control
// members copied.
StagedTree stagePackageTree(const PackageSource &source, const QString &stagingRoot);

// The control data of the new package: the installed package's fields without those that
// only the database keeps, with `version` and `installedSizeKiB`.
ControlStanza handOnControl(const ControlStanza &installed, const QString &version, qint64 installedSizeKiB);
