#include "WizardFields.h"

void fillWizardFields(const ProjectSettings &MyLink, HtmlDocument &page)
{
    for (HtmlElement &element : page.all()) {
        const QString id = element.id();
        if (id.isEmpty())
            continue;
        for (int i = ProjectSettings::kFirst; i <= ProjectSettings::kLast; ++i) {
            if (id == MyLink[i].key)
                element.setValue(MyLink[i].value);
        }
    }
}

void readWizardFields(SettingsTables &tables, const HtmlDocument &page)
{
    tables.MyLinkNew = tables.MyLink;
    for (const HtmlElement &element : page.all()) {
        const QString id = element.id();
        if (id.isEmpty())
            continue;
        for (int i = ProjectSettings::kFirst; i <= ProjectSettings::kLast; ++i) {
            if (id == tables.MyLinkNew[i].key)
                tables.MyLinkNew[i].value = element.value();
        }
    }
}
