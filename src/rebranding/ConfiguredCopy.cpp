#include "ConfiguredCopy.h"

#include "ConfigBlockFile.h"
#include "FileCopy.h"
#include "SettingsValidation.h"

#include <QFileInfo>

std::optional<Failure> writeConfiguredCopy(const ProjectSettings &settings, const QString &sourcePath,
                                           const QString &outputPath)
{
    // Refused before a byte is copied: a setting the block cannot hold.
    if (const auto problem = findUnstorableSetting(settings))
        return failureOf(Failure::What::SettingNotStorable, {}, *problem);
    const QFileInfo source(sourcePath);
    const QFileInfo output(outputPath);
    if (output.exists() && output.canonicalFilePath() == source.canonicalFilePath())
        return failureOf(Failure::What::OverRunningProgram, outputPath);
    return copyFileAtomically(sourcePath, outputPath, kLargestCopyBytes,
                              [&settings](QFile &file) { return writeSettingsBlock(file, settings); });
}
