/*
 * Builds the Debian package a participant hands on: the installed package is looked up in the
 * system package database by the program's absolute path, and buildHandOnPackage writes it with
 * dpkg-deb, the program file replaced by a configured copy written through a callback. makeForCopy
 * first reads the settings of the rebranded copy. Any failure comes back as an outcome with an
 * empty path.
 */
#include "HandOnPackaging.h"

#include "ConfiguredCopy.h"
#include "HandOnPackage.h"
#include "InstalledPackage.h"
#include "WorkingCopy.h"

#include <QFileInfo>

namespace {

// The package the program is installed from; only it is handed on.
const QString kPackageName = QStringLiteral("lariton");

HandOnOutcome failed(const Failure &failure)
{
    return {{}, failure};
}

} // namespace

HandOnOutcome makeHandOnPackage(const StorableSettings &settings, const QString &installedProgram,
                                const QString &outputFolder, const QString &outputName)
{
    const PackageTools tools = PackageTools::ofSystem();
    // The package database names the program by the path it installed it at.
    const QString programPath = QFileInfo(installedProgram).absoluteFilePath();
    InstalledPackageQuery query = queryInstalledPackage(tools.dpkgQuery, kPackageName, programPath);
    // A query without a package carries its failure, and that failure is what gets passed on.
    if (!query.package)
        return failed(*query.failure);
    // The callback captures settings and installedProgram by reference, so buildHandOnPackage has
    // to call it before this function returns.
    PackageSource source{std::move(*query.package), {}, programPath, [&](const QString &path) {
                             return writeConfiguredCopy(settings, installedProgram, path);
                         }};
    const HandOnPackageResult built = buildHandOnPackage(source, tools.dpkgDeb, outputFolder, outputName);
    if (built.failure)
        return failed(*built.failure);
    return {built.path, {}};
}

HandOnOutcome SystemHandOnPackaging::makeForCopy(const QString &workingFolder, const QString &installedProgram,
                                                 const QString &copy)
{
    const WorkingCopyRead read = readWorkingCopy(copy);
    if (read.status != WorkingCopyRead::Status::Read)
        return failed(whileDoing(*read.failure, Failure::During::ReadingCopySettings, copy));
    HandOnOutcome outcome = makeHandOnPackage(read.settings, installedProgram, workingFolder);
    // Earlier packages are removed only after a success, so a failed attempt leaves the last good
    // package in the folder.
    if (!outcome.packagePath.isEmpty())
        removeEarlierPackages(workingFolder, kPackageName, QFileInfo(outcome.packagePath).fileName());
    return outcome;
}
