#include "HandOnPackage.h"

#include "HandOnVersion.h"
#include "ScratchEntries.h"
#include "SystemTool.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// dpkg-deb compresses a few megabytes: seconds at most, unless something is badly wrong.
constexpr std::chrono::minutes kBuildLimit{5};

} // namespace

PackageTools PackageTools::ofSystem()
{
    const auto found = [](const QString &name) {
        const QString path = SystemTool::find(name);
        return path.isEmpty() ? name : path;
    };
    return {found(QStringLiteral("dpkg-deb")), found(QStringLiteral("dpkg-query"))};
}

HandOnPackageResult buildHandOnPackage(const PackageSource &source, const QString &dpkgDeb, const QString &outputFolder,
                                       const QString &outputName)
{
    HandOnPackageResult result;
    if (!QFileInfo(dpkgDeb).isAbsolute() || !QFileInfo(dpkgDeb).isExecutable()) {
        result.failure = failureOf(Failure::What::ToolMissing, QFileInfo(dpkgDeb).fileName());
        return result;
    }
    // What a killed build left goes first; a build still at work holds its folder.
    ScratchEntries::removeLeftovers(outputFolder);
    const ScratchEntries::Folder scratch(outputFolder);
    if (!scratch.held()) {
        // The system's reason, or another build holding the folder; the output folder is
        // where writing failed (looking at what stands there would only find that folder).
        result.failure = whileDoing(scratch.failure(), Failure::During::WritingForPackage, outputFolder);
        return result;
    }
    const QString root = scratch.filePath(QStringLiteral("root"));
    const QString built = scratch.filePath(QStringLiteral("package.deb"));
    StagedTree staged = stagePackageTree(source, root);
    if (!staged.failure) {
        const SystemTool::Run run =
            SystemTool::run(dpkgDeb,
                            // gzip, not dpkg-deb's default xz: it packs the program several times faster, which
                            // the participant waits for at every rebranding, for a package a fifth larger.
                            {QStringLiteral("--root-owner-group"), QStringLiteral("-Zgzip"), QStringLiteral("-z9"),
                             QStringLiteral("--build"), root, built},
                            kBuildLimit);
        if (!run.ok())
            staged.failure = failureOf(Failure::What::ToolFailed, dpkgDeb, run.lastErrorLine());
    }
    const QString name = outputName.isEmpty()
                             ? debFileName(source.installed.control.value(QStringLiteral("Package")), staged.version,
                                           source.installed.control.value(QStringLiteral("Architecture")))
                             : outputName;
    const QString target = QDir(outputFolder).filePath(name);
    // The package reaches the disk, then its name in the folder: whole or absent, also after a power cut.
    if (!staged.failure) {
        if (const int error = scratch.moveOut(QStringLiteral("package.deb"), target, ScratchEntries::Placement::Replace,
                                              ScratchEntries::Durability::Synced))
            staged.failure = packageWriteFailure(target, error);
    }
    if (staged.failure)
        result.failure = staged.failure;
    else
        result.path = target;
    return result;
}

void removeEarlierPackages(const QString &folder, const QString &package, const QString &keep)
{
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name == keep || !isHandOnPackageFileName(name, package))
            continue;
        // Only a plain file of that name: never a link's target.
        struct stat info {};
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        if (::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode))
            ::unlink(path.constData());
    }
}
