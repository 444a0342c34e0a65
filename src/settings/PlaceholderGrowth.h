#pragma once

#include "Placeholders.h"

#include <optional>

// The longest a lone "%KEY%" may become once the placeholders inside its value are
// expanded in turn. Sixteen of them still fit into a page; no plain value comes near it
// (65,535 characters, each at most six once HTML-escaped).
constexpr qsizetype kMaxExpandedSettingLength = kMaxExpandedPageLength / 16;

// The expanded length of a lone "%KEY%" for each of entries 1..26, counted from the
// values' lengths and the placeholders they hold, without expanding anything. A value
// holding entry j's placeholder n times adds n times entry j's own expanded length.
std::array<double, ProjectSettings::kSize> expandedSettingLengths(const ProjectSettings &settings);

// A message naming the first setting whose expansion would pass kMaxExpandedSettingLength.
std::optional<QString> findRunawaySetting(const ProjectSettings &settings);
