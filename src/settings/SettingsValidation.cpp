#include "SettingsValidation.h"

#include "Cp1251.h"
#include "ConfigBlock.h"
#include "PlaceholderGrowth.h"

namespace {

const QChar kUnassigned(0x0098);

} // namespace

std::optional<QString> checkStorableValue(const QString &key, const QString &value)
{
    QString bad;
    const QByteArray bytes = Cp1251::encode(value, &bad);
    // The byte 0x98 is unassigned in the code page: it is read back as U+0098 so a block
    // survives unchanged, but no new value may carry it.
    if (value.contains(kUnassigned) && !bad.contains(kUnassigned))
        bad.append(kUnassigned);
    if (!bad.isEmpty())
        return QStringLiteral("Настройка «%1» содержит символы, которые нельзя сохранить в программе: %2")
            .arg(key, bad);
    if (bytes.size() > ConfigBlock::kMaxFieldBytes)
        return QStringLiteral("Настройка «%1» слишком длинная: %2 байт, допустимо не более %3.")
            .arg(key)
            .arg(bytes.size())
            .arg(ConfigBlock::kMaxFieldBytes);
    return std::nullopt;
}

std::optional<QString> findUnstorableSetting(const ProjectSettings &settings)
{
    for (int i = 0; i < ProjectSettings::kSize; ++i) {
        const SettingEntry &e = settings[i];
        const QString name = e.key.isEmpty() ? QStringLiteral("№%1").arg(i) : e.key;
        if (auto problem = checkStorableValue(name, e.key))
            return problem;
        if (auto problem = checkStorableValue(name, e.value))
            return problem;
    }
    // A page showing such a setting would grow beyond any memory.
    return findRunawaySetting(settings);
}
