/*
 * Fills and queries the 26 keyed entries of a ProjectSettings table; settingKeys holds the keys in
 * index order, and registerSettingKeys must run before setSetting or lookupSetting can match
 * anything but an empty key.
 */
#include "ProjectSettings.h"

const std::array<QString, 26> &settingKeys()
{
    // The index of a key matters: substitution order and the sponsor links opened
    // together (entries 6 to 12) depend on it.
    static const std::array<QString, 26> keys = {
        QStringLiteral("earn"),         QStringLiteral("earnd"),       QStringLiteral("earnp"),
        QStringLiteral("email"),        QStringLiteral("soft"),        QStringLiteral("wmmail"),
        QStringLiteral("ruspaidmails"), QStringLiteral("hotrusclick"), QStringLiteral("peepla"),
        QStringLiteral("mailmoney"),    QStringLiteral("bxod"),        QStringLiteral("uniqpaid"),
        QStringLiteral("neosap"),       QStringLiteral("rusip"),       QStringLiteral("scents"),
        QStringLiteral("surveysguide"), QStringLiteral("partnerka"),   QStringLiteral("text1"),
        QStringLiteral("link1"),        QStringLiteral("text2"),       QStringLiteral("link2"),
        QStringLiteral("text3"),        QStringLiteral("link3"),       QStringLiteral("text4"),
        QStringLiteral("link4"),        QStringLiteral("nizrec"),
    };
    return keys;
}

void registerSettingKeys(ProjectSettings &settings)
{
    for (int i = ProjectSettings::kFirst; i <= ProjectSettings::kLast; ++i)
        settings[i].key = settingKeys()[static_cast<std::size_t>(i - 1)];
}

void setSetting(ProjectSettings &settings, const QString &key, const QString &value)
{
    // The loop does not stop at a match, so every entry holding a duplicate key is updated.
    for (int i = ProjectSettings::kFirst; i <= ProjectSettings::kLast; ++i) {
        if (settings[i].key == key)
            settings[i].value = value;
    }
}

QString lookupSetting(const ProjectSettings &settings, const QString &key)
{
    QString found;
    // Scans all entries and keeps overwriting, so with duplicate keys the highest index wins.
    for (int i = ProjectSettings::kFirst; i <= ProjectSettings::kLast; ++i) {
        if (settings[i].key == key)
            found = settings[i].value;
    }
    return found;
}
