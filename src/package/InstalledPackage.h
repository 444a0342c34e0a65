#pragma once

#include "ControlStanza.h"
#include "Failure.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>

#include <optional>

// What the package database knows of an installed package: its control data, the paths it
// installed, their MD5 sums, and the other members of its control area (maintainer
// scripts and the like) as files of the database.
struct InstalledPackage {
    ControlStanza control;              // as dpkg keeps it, Status field included
    QStringList paths;                  // absolute, in the database's order, "/." left out
    QHash<QString, QByteArray> md5sums; // absolute path -> hexadecimal digest
    QStringList controlMembers;         // paths of the control area's files, the MD5 sums left out
};

struct InstalledPackageQuery {
    std::optional<InstalledPackage> package;
    std::optional<Failure> failure; // set when `package` is not
};

// Asks `dpkgQuery` (the path of dpkg-query) about `packageName`, which must be installed and
// must have installed `programPath`: otherwise the program was not installed from it.
InstalledPackageQuery queryInstalledPackage(const QString &dpkgQuery, const QString &packageName,
                                            const QString &programPath);

// The parts of the database's answers, for the query and its tests.
// "dpkg-query -L": one path a line; lines that are not paths (notes on diversions) are skipped.
QStringList parseFileList(const QByteArray &listing);
// A package's md5sums file: "DIGEST  PATH" lines, PATH without its leading "/". nullopt when
// a line is not of that form.
std::optional<QHash<QString, QByteArray>> parseMd5sums(const QByteArray &md5sums);
