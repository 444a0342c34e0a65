#include "ConfiguredCopy.h"

#include "FileCopy.h"
#include "ConfigBlockFile.h"
#include "SettingsValidation.h"

#include <QDir>
#include <QFileInfo>

CopyResult writeConfiguredCopy(SettingsTables &tables, const QString &sourcePath, const QString &outputPath)
{
    CopyResult result;
    // Refused before a byte is copied: a setting the block cannot hold.
    if (const auto problem = findUnstorableSetting(tables.MyLinkNew)) {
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
    const FileCopyResult copy = copyFileAtomically(sourcePath, outputPath, [&tables](QFile &file) {
        const WriteBlockResult written = writeConfigBlock(tables, file);
        return written.ok ? QString() : written.error;
    });
    result.ok = copy.ok;
    result.error = copy.error;
    return result;
}
