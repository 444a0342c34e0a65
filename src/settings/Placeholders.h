#pragma once

#include "ProjectSettings.h"

#include <optional>

// Values that name each other multiply a page at every level, beyond any memory. No page
// of the program comes near this many characters once expanded.
constexpr qsizetype kMaxExpandedPageLength = qsizetype{8} * 1024 * 1024;

// Replaces every "%KEY%" (a key of entries 1..26 in upper case) in an HTML text by the
// setting's value. Entries are applied in index order, each on the result of the one
// before, so a placeholder inside a value is expanded when its key has a higher index.
//
// Each value is HTML-escaped as it is inserted: a setting can never add markup or
// script to a page, nor break the attribute it stands in.
//
// Nothing when the text would at some step be longer than `maxLength` characters. Each
// step's length is counted before the step is made, so the text never grows past the
// limit. There is no expansion without a limit: every page goes through this one.
std::optional<QString> expandPlaceholdersWithin(const ProjectSettings &settings, const QString &text,
                                                qsizetype maxLength = kMaxExpandedPageLength);

QString escapeHtml(const QString &value);
