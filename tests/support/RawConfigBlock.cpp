#include "RawConfigBlock.h"

#include "Cp1251.h"
#include "DefaultSettings.h"
#include "ScrambleKeys.h"
#include "Scrambler.h"

#include <QFile>
#include <QtEndian>

namespace {

QByteArray field(const QByteArray &bytes)
{
    if (bytes.size() > 0xFFFF)
        qFatal("a field of a block holds at most 65,535 bytes");
    QByteArray out(2, Qt::Uninitialized);
    qToLittleEndian(quint16(bytes.size()), out.data());
    return out + bytes;
}

} // namespace

void appendRawConfigBlock(const QString &path, const ProjectSettings &settings)
{
    QByteArray block("INFA>");
    for (int i = 0; i < ProjectSettings::kSize; ++i) {
        QByteArray key = Cp1251::encode(settings[i].key);
        QByteArray value = Cp1251::encode(settings[i].value);
        if (i >= ProjectSettings::kFirst && i <= ProjectSettings::kLast) {
            key = scrambleText(key, kKeyFieldScrambleKey);
            value = scrambleText(value, kValueFieldScrambleKey);
        }
        block += field(key) + field(value);
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(block) != block.size())
        qFatal("cannot write fixture %s", qPrintable(path));
}

ProjectSettings runawayChainSettings()
{
    ProjectSettings s;
    registerSettingKeys(s);
    applyDefaultSettings(s);
    setSetting(s, QStringLiteral("earn"), QStringLiteral("%EARND%").repeated(9000));
    setSetting(s, QStringLiteral("earnd"), QStringLiteral("%EARNP%").repeated(9000));
    setSetting(s, QStringLiteral("earnp"), QStringLiteral("%EMAIL%").repeated(9000));
    setSetting(s, QStringLiteral("email"), QStringLiteral("x"));
    return s;
}
