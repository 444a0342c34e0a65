/*
 * Declares SectionMenu. It holds references to the page view, settings, opener, notifier, banner
 * and captions it is given, plus optional pointers to the letter window and site constructor that
 * are set after construction.
 */
#pragma once

class BannerControl;
class LetterWindowControl;
class LinkOpener;
class SectionButtonCaptions;
class SectionPages;
class SiteConstructorControl;
class UserNotifier;
struct ProjectSettings;

// What each of the fifteen section buttons does (But_Click).
class SectionMenu final {
public:
    // Only references are kept, so each object passed must outlive the menu.
    SectionMenu(SectionPages &pages, const ProjectSettings &settings, LinkOpener &opener, UserNotifier &notifier,
                BannerControl &banner, SectionButtonCaptions &captions);

    // Windows that are not there yet are simply not opened.
    void setLetterWindow(LetterWindowControl *window) { m_letterWindow = window; }
    void setSiteConstructor(SiteConstructorControl *window) { m_siteConstructor = window; }

    void sectionButtonClicked(int index);

private:
    void switchBanner();

    SectionPages &m_pages;
    const ProjectSettings &m_settings;
    LinkOpener &m_opener;
    UserNotifier &m_notifier;
    BannerControl &m_banner;
    SectionButtonCaptions &m_captions;
    // Stays null until set, and a press then just skips this window.
    LetterWindowControl *m_letterWindow = nullptr;
    SiteConstructorControl *m_siteConstructor = nullptr;
};
