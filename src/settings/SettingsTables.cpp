/*
 * Moves settings through the work table MyLink1, scrambling or unscrambling entries 1..26 there:
 * table maps the enum to a table, and scrambled passes one field through Windows-1251 bytes. Since
 * scrambling is its own inverse, the same call both encodes and decodes.
 */
#include "SettingsTables.h"

#include "Cp1251.h"
#include "ScrambleKeys.h"
#include "Scrambler.h"

namespace {

ProjectSettings *table(SettingsTables &tables, SettingsTable which)
{
    switch (which) {
    case SettingsTable::MyLink: return &tables.MyLink;
    case SettingsTable::MyLinkNew: return &tables.MyLinkNew;
    // No table for MyLink1, so transformSettings neither copies it onto itself nor out of itself.
    case SettingsTable::MyLink1: return nullptr;
    }
    return nullptr;
}

QString scrambled(const QString &text, const QByteArray &key)
{
    return Cp1251::decode(scrambleText(Cp1251::encode(text), key));
}

} // namespace

void transformSettings(SettingsTables &tables, SettingsTable source, SettingsTable destination)
{
    if (const ProjectSettings *from = table(tables, source))
        tables.MyLink1 = *from;

    static const QByteArray keyKey(kKeyFieldScrambleKey);
    static const QByteArray valueKey(kValueFieldScrambleKey);
    for (int i = ProjectSettings::kFirst; i <= ProjectSettings::kLast; ++i) {
        SettingEntry &e = tables.MyLink1[i];
        e.key = scrambled(e.key, keyKey);
        e.value = scrambled(e.value, valueKey);
    }

    if (ProjectSettings *to = table(tables, destination))
        *to = tables.MyLink1;
}
