#include "PackageFailure.h"

#include "FailureText.h"
#include "WriteFailure.h"

#include <QDir>

QString describePackageFailure(const PackageFailure &failure)
{
    const QString path = QDir::toNativeSeparators(failure.path);
    switch (failure.kind) {
    case PackageFailure::Kind::NotFromPackage:
        return QStringLiteral(
                   "пакет можно сделать только из программы, установленной из пакета, "
                   "а %1 не установлена из пакета")
            .arg(path);
    case PackageFailure::Kind::ToolMissing:
        return QStringLiteral(
                   "в системе нет программы %1 (она есть в каждой системе на основе Debian, "
                   "в пакете dpkg)")
            .arg(path);
    case PackageFailure::Kind::ToolFailed:
        return QStringLiteral("программа %1 завершилась с ошибкой: %2").arg(path, failure.detail);
    case PackageFailure::Kind::DatabaseDamaged:
        return QStringLiteral("не удалось разобрать сведения базы пакетов (%1)").arg(path);
    case PackageFailure::Kind::FileMissing:
        return QStringLiteral("установленного из пакета файла %1 больше нет; переустановите программу").arg(path);
    case PackageFailure::Kind::FileChanged:
        return QStringLiteral("установленный из пакета файл %1 изменён после установки; переустановите программу")
            .arg(path);
    case PackageFailure::Kind::FileUnreadable:
        return QStringLiteral("не удалось прочитать %1: %2").arg(path, describeSystemError(failure.errorNumber));
    case PackageFailure::Kind::WriteFailed:
        return describeFailure(whileDoing(writeFailure(failure.path, failure.errorNumber),
                                          Failure::During::WritingForPackage, failure.path));
    case PackageFailure::Kind::OddFileType:
        return QStringLiteral("%1 не файл, не папка и не ссылка").arg(path);
    case PackageFailure::Kind::ProgramNotWritten:
        return failure.detail;
    }
    return {};
}
