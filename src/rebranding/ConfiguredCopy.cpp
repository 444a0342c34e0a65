#include "ConfiguredCopy.h"

#include "ConfigBlockFile.h"
#include "FileCopy.h"

#include <QDir>
#include <QFileInfo>

CopyResult writeConfiguredCopy(const StorableSettings &settings, const QString &sourcePath, const QString &outputPath)
{
    CopyResult result;
    const QFileInfo source(sourcePath);
    const QFileInfo output(outputPath);
    if (output.exists() && output.canonicalFilePath() == source.canonicalFilePath()) {
        result.error = QStringLiteral("Нельзя записать копию поверх самой запущенной программы: %1")
                           .arg(QDir::toNativeSeparators(outputPath));
        return result;
    }
    const FileCopyResult copy = copyFileAtomically(sourcePath, outputPath, kLargestCopyBytes, [&settings](QFile &file) {
        const WriteBlockResult written = writeSettingsBlock(file, settings);
        return written.ok ? QString() : written.error;
    });
    result.ok = copy.ok;
    result.error = copy.error;
    return result;
}
