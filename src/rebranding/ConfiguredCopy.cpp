/*
 * Refuses to overwrite the executable being copied, then copies it atomically with the settings
 * block written into the copy.
 */
#include "ConfiguredCopy.h"

#include "ConfigBlockFile.h"
#include "FileCopy.h"

#include <QFileInfo>

std::optional<Failure> writeConfiguredCopy(const StorableSettings &settings, const QString &sourcePath,
                                           const QString &outputPath)
{
    const QFileInfo source(sourcePath);
    const QFileInfo output(outputPath);
    // Canonical paths resolve links, so another path to the source is refused too.
    if (output.exists() && output.canonicalFilePath() == source.canonicalFilePath())
        return failureOf(Failure::What::OverRunningProgram, outputPath);
    return copyFileAtomically(sourcePath, outputPath, kLargestCopyBytes,
                              [&settings](QFile &file) { return writeSettingsBlock(file, settings); });
}
