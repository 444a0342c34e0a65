#include "ConfiguredCopy.h"

#include "ConfigBlockFile.h"
#include "FailureText.h"
#include "FileCopy.h"
#include "SettingsValidation.h"

#include <QDir>
#include <QFileInfo>

CopyResult writeConfiguredCopy(const ProjectSettings &settings, const QString &sourcePath, const QString &outputPath)
{
    CopyResult result;
    // Refused before a byte is copied: a setting the block cannot hold.
    if (const auto problem = findUnstorableSetting(settings)) {
        result.error = *problem;
        return result;
    }
    const QFileInfo source(sourcePath);
    const QFileInfo output(outputPath);
    if (output.exists() && output.canonicalFilePath() == source.canonicalFilePath()) {
        result.error = QStringLiteral("Нельзя записать копию поверх самой запущенной программы: %1")
                           .arg(QDir::toNativeSeparators(outputPath));
        return result;
    }
    const auto failure = copyFileAtomically(sourcePath, outputPath, kLargestCopyBytes,
                                            [&settings](QFile &file) { return writeSettingsBlock(file, settings); });
    result.ok = !failure;
    result.error = failure ? describeFailure(*failure) : QString();
    return result;
}
