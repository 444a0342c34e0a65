#pragma once

class HtmlDocument;

// What the rebranding wizard page needs from the main window's page view.
class WizardPageHooks {
public:
    virtual ~WizardPageHooks() = default;
    // Right after section button 3 or 16 has shown its page and its clicks are routed:
    // fill the fields whose ids are setting keys.
    virtual void fillWizardFields(HtmlDocument &document) = 0;
    // The start button "myproject" was clicked. The document holds what the participant
    // typed into the fields up to this click.
    virtual void startRebranding(const HtmlDocument &document) = 0;
};
