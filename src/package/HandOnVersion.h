#pragma once

#include <QByteArray>
#include <QString>

// Versions and file names of packages to hand on. A participant's package carries the
// installed version with "+p" and eight hexadecimal digits of its settings block's SHA-256
// after it: it sorts above the installed package (dpkg compares the longer revision as
// greater), and every recipient's own package in turn sorts above the one they installed.

// The version of the package made from `installedVersion` with the block `block`.
QString handOnVersion(const QString &installedVersion, const QByteArray &block);

// "NAME_VERSION_ARCH.deb" as Debian names packages: the version without its epoch.
QString debFileName(const QString &package, const QString &version, const QString &architecture);

// Whether `fileName` is the name of a package to hand on of `package`, as debFileName
// gives it for a version made by handOnVersion: what an earlier rebranding left.
bool isHandOnPackageFileName(const QString &fileName, const QString &package);
