/*
 * Asks dpkg-query three times, for the status, the file list and the control-area paths. It builds
 * an InstalledPackage only when the package is fully installed, lists the program path, and has an
 * md5sums member that reads and parses. Each step that fails sets the failure and returns at once,
 * so later queries do not run. The two parsers turn the raw answers into a path list and a digest
 * map.
 */
#include "InstalledPackage.h"

#include "RegularFile.h"
#include "SystemTool.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

constexpr std::chrono::seconds kQueryLimit{60};
// Far larger than any package's md5sums file: a database file of more is not one.
constexpr qint64 kMaxMd5sumsBytes = 16 * 1024 * 1024;

Failure toolFailure(const QString &tool, const SystemTool::Run &run)
{
    return failureOf(Failure::What::ToolFailed, tool, run.lastErrorLine());
}

} // namespace

QStringList parseFileList(const QByteArray &listing)
{
    QStringList paths;
    for (const QByteArray &line : listing.split('\n')) {
        // Only lines that start with "/" are paths, which drops diversion notes; "/." is the root
        // itself.
        if (!line.startsWith('/') || line == "/.")
            continue;
        paths.append(QFile::decodeName(line));
    }
    return paths;
}

std::optional<QHash<QString, QByteArray>> parseMd5sums(const QByteArray &md5sums)
{
    static const QRegularExpression digest(QStringLiteral("^[0-9a-f]{32}$"));
    QHash<QString, QByteArray> sums;
    for (const QByteArray &line : md5sums.split('\n')) {
        if (line.isEmpty())
            continue;
        // A valid line has 32 lowercase hex digits, two spaces at index 32, and a non-empty path
        // from index 34; "usr/bin/x" is stored as "/usr/bin/x".
        const qsizetype gap = line.indexOf("  ");
        if (gap != 32 || !digest.match(QString::fromLatin1(line.left(32))).hasMatch() || line.size() <= 34)
            return std::nullopt;
        sums.insert(QLatin1Char('/') + QFile::decodeName(line.mid(34)), line.left(32));
    }
    return sums;
}

InstalledPackageQuery queryInstalledPackage(const QString &dpkgQuery, const QString &packageName,
                                            const QString &programPath)
{
    InstalledPackageQuery result;
    const auto notFromPackage = [&] {
        result.failure = failureOf(Failure::What::NotFromPackage, programPath);
        return result;
    };
    const SystemTool::Run status = SystemTool::run(dpkgQuery, {QStringLiteral("-s"), packageName}, kQueryLimit);
    // A run that never started means the tool is not there.
    if (!status.started) {
        result.failure = failureOf(Failure::What::ToolMissing, dpkgQuery);
        return result;
    }
    // dpkg-query ends with 1 for a package it does not know.
    if (status.finished && status.exitCode == 1)
        return notFromPackage();
    if (!status.ok()) {
        result.failure = toolFailure(dpkgQuery, status);
        return result;
    }
    auto control = ControlStanza::parse(status.output);
    if (!control) {
        result.failure = failureOf(Failure::What::DatabaseDamaged, packageName);
        return result;
    }
    // Only the exact state "install ok installed" counts; a package in any other state is treated
    // as not having installed the program.
    if (control->value(QStringLiteral("Status")) != QLatin1String("install ok installed"))
        return notFromPackage();

    const SystemTool::Run listing = SystemTool::run(dpkgQuery, {QStringLiteral("-L"), packageName}, kQueryLimit);
    if (!listing.ok()) {
        result.failure = toolFailure(dpkgQuery, listing);
        return result;
    }
    InstalledPackage package;
    package.control = std::move(*control);
    package.paths = parseFileList(listing.output);
    // The program path must appear in the list exactly as given.
    if (!package.paths.contains(programPath))
        return notFromPackage();

    const SystemTool::Run members =
        SystemTool::run(dpkgQuery, {QStringLiteral("--control-path"), packageName}, kQueryLimit);
    if (!members.ok()) {
        result.failure = toolFailure(dpkgQuery, members);
        return result;
    }
    // The md5sums member fills the digest map; every other member is kept as a control-area file
    // to copy.
    for (const QString &member : parseFileList(members.output)) {
        if (!member.endsWith(QLatin1String(".md5sums"))) {
            package.controlMembers.append(member);
            continue;
        }
        const RegularFileRead read = readRegularFile(member, kMaxMd5sumsBytes);
        // An unreadable or oversized md5sums file is reported as a damaged database, the same as a
        // malformed one.
        auto sums = read.failure ? std::nullopt : parseMd5sums(read.bytes);
        if (!sums) {
            result.failure = failureOf(Failure::What::DatabaseDamaged, member);
            return result;
        }
        package.md5sums = std::move(*sums);
    }
    result.package = std::move(package);
    return result;
}
