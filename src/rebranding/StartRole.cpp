#include "StartRole.h"

StartRole decideStartRole(const QString &executableBaseName, const QStringList &arguments)
{
    // A leading underscore wins over any arguments, and "CVT" counts only as the sole argument.
    if (executableBaseName.startsWith(QLatin1Char('_')))
        return StartRole::TempCopy;
    if (arguments == QStringList{QStringLiteral("CVT")})
        return StartRole::RebrandedFirstStart;
    return StartRole::Normal;
}
