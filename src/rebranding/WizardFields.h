#pragma once

#include "HtmlDocument.h"
#include "ProjectSettings.h"

// The rebranding page has one field per setting, its id the setting's key. Ids are
// compared exactly, letter case included; elements without an id are never touched.

// Shows the current settings: every element whose id is the key of an entry 1..26 of
// `current` gets that entry's value. A page without such fields stays as it is.
void fillWizardFields(const ProjectSettings &current, HtmlDocument &page);

// The settings of the new copy: `current` with the fields' values over it, exactly as
// typed: nothing trimmed, no scheme added or removed. A setting without a field keeps
// its value; of two fields with the same id, the later one in the page counts.
ProjectSettings readWizardFields(const ProjectSettings &current, const HtmlDocument &page);
