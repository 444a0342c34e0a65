/*
 * Copies settings to and from the wizard page by matching each element id against the keys of
 * entries kFirst through kLast.
 */
#include "WizardFields.h"

void fillWizardFields(const ProjectSettings &current, HtmlDocument &page)
{
    for (HtmlElement &element : page.all()) {
        const QString id = element.id();
        if (id.isEmpty())
            continue;
        // Every key is compared, so an id that equals several keys gets the value of the last
        // matching entry.
        for (int i = ProjectSettings::kFirst; i <= ProjectSettings::kLast; ++i) {
            if (id == current[i].key)
                element.setValue(current[i].value);
        }
    }
}

ProjectSettings readWizardFields(const ProjectSettings &current, const HtmlDocument &page)
{
    ProjectSettings typed = current;
    for (const HtmlElement &element : page.all()) {
        const QString id = element.id();
        if (id.isEmpty())
            continue;
        for (int i = ProjectSettings::kFirst; i <= ProjectSettings::kLast; ++i) {
            // Fields are read in page order, so a later field with the same id overwrites an
            // earlier one.
            if (id == typed[i].key)
                typed[i].value = element.value();
        }
    }
    return typed;
}
