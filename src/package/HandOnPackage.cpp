#include "HandOnPackage.h"

#include "HandOnVersion.h"
#include "ScratchEntries.h"
#include "SystemTool.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Kind = PackageFailure::Kind;

// dpkg-deb compresses a few megabytes: seconds at most, unless something is badly wrong.
constexpr std::chrono::minutes kBuildLimit{5};
const QString kStagingPattern = QStringLiteral("\\.lariton-package-[A-Za-z0-9]{6}");

QString makeStagingFolder(const QString &folder)
{
    QByteArray name = QFile::encodeName(QDir(folder).filePath(QStringLiteral(".lariton-package-XXXXXX")));
    if (::mkdtemp(name.data()) == nullptr)
        return {};
    return QFile::decodeName(name);
}

// The file's data and then its name in the folder reach the disk before success is told.
int flushToDisk(const QString &path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int status = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return status;
}

std::optional<PackageFailure> putInPlace(const QString &built, const QString &target)
{
    if (const int error = flushToDisk(built, O_RDONLY))
        return PackageFailure{Kind::WriteFailed, target, error, {}};
    if (std::rename(QFile::encodeName(built).constData(), QFile::encodeName(target).constData()) != 0)
        return PackageFailure{Kind::WriteFailed, target, errno, {}};
    if (const int error = flushToDisk(QFileInfo(target).path(), O_RDONLY | O_DIRECTORY))
        return PackageFailure{Kind::WriteFailed, target, error, {}};
    return std::nullopt;
}

} // namespace

PackageTools PackageTools::ofSystem()
{
    const auto found = [](const QString &name) {
        const QString path = SystemTool::find(name);
        return path.isEmpty() ? name : path;
    };
    return {found(QStringLiteral("dpkg-deb")), found(QStringLiteral("dpkg-query"))};
}

HandOnPackageResult buildHandOnPackage(const PackageSource &source, const QString &dpkgDeb,
                                       const QString &outputFolder, const QString &outputName)
{
    HandOnPackageResult result;
    if (!QFileInfo(dpkgDeb).isAbsolute() || !QFileInfo(dpkgDeb).isExecutable()) {
        result.failure = PackageFailure{Kind::ToolMissing, QFileInfo(dpkgDeb).fileName(), 0, {}};
        return result;
    }
    // What a killed build left goes first; a build still at work holds its folder.
    ScratchEntries::removeLeftovers(outputFolder, kStagingPattern, ScratchEntries::Kind::Folder);
    const ScratchEntries::Created made = ScratchEntries::createHeld(
        outputFolder, ScratchEntries::Kind::Folder, [&outputFolder] { return makeStagingFolder(outputFolder); });
    if (made.path.isEmpty()) {
        result.failure = PackageFailure{Kind::WriteFailed, outputFolder, errno, {}};
        return result;
    }
    const QString root = made.path + QStringLiteral("/root");
    const QString built = made.path + QStringLiteral("/package.deb");
    StagedTree staged = stagePackageTree(source, root);
    if (!staged.failure) {
        const SystemTool::Run run = SystemTool::run(
            dpkgDeb,
            // gzip, not dpkg-deb's default xz: it packs the program several times faster, which
            // the participant waits for at every rebranding, for a package a fifth larger.
            {QStringLiteral("--root-owner-group"), QStringLiteral("-Zgzip"), QStringLiteral("-z9"),
             QStringLiteral("--build"), root, built},
            kBuildLimit);
        if (!run.ok())
            staged.failure = PackageFailure{Kind::ToolFailed, dpkgDeb, 0, run.lastErrorLine()};
    }
    const QString name =
        outputName.isEmpty()
            ? debFileName(source.installed.control.value(QStringLiteral("Package")), staged.version,
                          source.installed.control.value(QStringLiteral("Architecture")))
            : outputName;
    const QString target = QDir(outputFolder).filePath(name);
    if (!staged.failure)
        staged.failure = putInPlace(built, target);
    QDir(made.path).removeRecursively();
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
