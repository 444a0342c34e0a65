/*
 * Checks a whole settings table once and keeps the Windows-1251 bytes of every key and value made
 * in that check; encodeField handles one field, and checkStorable walks all 31 entries and then
 * the placeholder growth.
 */
#include "StorableSettings.h"

#include "ConfigBlock.h"
#include "Cp1251.h"
#include "PlaceholderGrowth.h"

namespace {

const QChar kUnassigned(0x0098);

// The field's bytes, or why `text` cannot be one, naming the setting `name`.
std::optional<QString> encodeField(const QString &name, const QString &text, SettingsOrigin origin, QByteArray &out)
{
    QString bad;
    out = Cp1251::encode(text, &bad);
    // Only Typed input refuses U+0098; a Block value keeps it so the block is written back
    // unchanged.
    if (origin == SettingsOrigin::Typed && text.contains(kUnassigned) && !bad.contains(kUnassigned))
        bad.append(kUnassigned);
    if (!bad.isEmpty())
        return QStringLiteral("Настройка «%1» содержит символы, которые нельзя сохранить в программе: %2")
            .arg(name, bad);
    if (out.size() > ConfigBlock::kMaxFieldBytes)
        return QStringLiteral("Настройка «%1» слишком длинная: %2 байт, допустимо не более %3.")
            .arg(name)
            .arg(out.size())
            .arg(ConfigBlock::kMaxFieldBytes);
    return std::nullopt;
}

} // namespace

StorableCheck checkStorable(const ProjectSettings &settings, SettingsOrigin origin)
{
    StorableCheck check;
    StorableSettings::Fields fields;
    for (int i = 0; i < ProjectSettings::kSize; ++i) {
        const SettingEntry &e = settings[i];
        // An entry without a key is named by its index, as "№0" for entry 0.
        const QString name = e.key.isEmpty() ? QStringLiteral("№%1").arg(i) : e.key;
        // Entry 3's key goes to field 6 and its value to field 7.
        const auto at = 2 * static_cast<std::size_t>(i);
        auto problem = encodeField(name, e.key, origin, fields[at]);
        if (!problem)
            problem = encodeField(name, e.value, origin, fields[at + 1]);
        if (problem) {
            check.problem = *problem;
            check.entry = i;
            return check;
        }
    }
    // A runaway value is a fault of the whole table, so entry stays -1.
    if (const auto runaway = findRunawaySetting(settings)) {
        check.problem = *runaway;
        return check;
    }
    check.storable = StorableSettings(settings, std::move(fields));
    return check;
}
