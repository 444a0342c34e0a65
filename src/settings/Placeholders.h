#pragma once

#include "ProjectSettings.h"

// Replaces every "%KEY%" (a key of entries 1..26 in upper case) in an HTML text by the
// setting's value. Entries are applied in index order, each on the result of the one
// before, so a placeholder inside a value is expanded when its key has a higher index.
//
// Each value is HTML-escaped as it is inserted: a setting can never add markup or
// script to a page, nor break the attribute it stands in.
QString expandPlaceholders(const ProjectSettings &settings, const QString &text);

QString escapeHtml(const QString &value);
