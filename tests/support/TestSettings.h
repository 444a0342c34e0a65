#pragma once

#include "DefaultSettings.h"
#include "Placeholders.h"
#include "ProjectSettings.h"
#include "StorableSettings.h"

#include <QtGlobal>

// The settings of a copy without a block.
inline ProjectSettings defaultProjectSettings()
{
    ProjectSettings s;
    registerSettingKeys(s);
    applyDefaultSettings(s);
    return s;
}

// What a page becomes with the settings filled in, made the plain way, without a limit:
// the expectation the program's bounded expansion is compared with.
inline QString expandPlaceholders(const ProjectSettings &settings, const QString &text)
{
    QString result = text;
    for (int i = ProjectSettings::kFirst; i <= ProjectSettings::kLast; ++i)
        result.replace(QLatin1Char('%') + settings[i].key.toUpper() + QLatin1Char('%'), escapeHtml(settings[i].value));
    return result;
}

// `settings` as a writer takes them: a test's settings are storable, or the test is wrong.
inline StorableSettings storable(const ProjectSettings &settings, SettingsOrigin origin = SettingsOrigin::Typed)
{
    StorableCheck check = checkStorable(settings, origin);
    if (!check.storable)
        qFatal("test settings not storable: %s", qPrintable(check.problem));
    return std::move(*check.storable);
}
