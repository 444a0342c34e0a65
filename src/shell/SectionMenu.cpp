/*
 * Carries out a section button press by looking the button up in the table and acting on its
 * SectionAction, and toggles the banner rotation for button 13 while keeping its caption in step.
 */
#include "SectionMenu.h"

#include "UserNotifier.h"
#include "LinkOpener.h"
#include "ProjectSettings.h"
#include "BannerControl.h"
#include "SectionButtons.h"
#include "SectionPages.h"
#include "SectionWindows.h"

SectionMenu::SectionMenu(SectionPages &pages, const ProjectSettings &MyLink, LinkOpener &opener,
                         UserNotifier &notifier, BannerControl &banner, SectionButtonCaptions &captions)
    : m_pages(pages)
    , m_MyLink(MyLink)
    , m_opener(opener)
    , m_notifier(notifier)
    , m_banner(banner)
    , m_captions(captions)
{
}

void SectionMenu::But_Click(int index)
{
    const SectionButton *button = SectionButtons::find(index);
    if (!button)
        return;
    // Every known press hides the letter window first, so button 8 hides and then shows it, and
    // any other button leaves it hidden.
    if (m_letterWindow)
        m_letterWindow->hide();

    switch (button->action) {
    case SectionAction::ShowPage:
        m_pages.ShowPage(button->page, index);
        break;
    case SectionAction::SiteConstructor:
        if (m_siteConstructor)
            m_siteConstructor->show();
        m_pages.ShowPage(button->page, index);
        break;
    case SectionAction::LetterWindow:
        if (m_letterWindow)
            m_letterWindow->show();
        break;
    case SectionAction::OpenLink:
        m_opener.shellOpen(QStringLiteral("http://") + lookupSetting(m_MyLink, button->settingKey));
        break;
    case SectionAction::BannerSwitch:
        switchBanner();
        break;
    }
}

void SectionMenu::switchBanner()
{
    // While rotation is on, it is stopped and the caption becomes kBannerOffCaption; otherwise it
    // resumes and the caption returns to kBannerOnCaption, the one the table starts with.
    if (m_banner.Reclama()) {
        m_captions.setButtonCaption(13, SectionButtons::kBannerOffCaption);
        m_banner.setReclama(false);
        m_notifier.showMessage(QStringLiteral("Переключение баннера остановлено!"));
    } else {
        m_captions.setButtonCaption(13, SectionButtons::kBannerOnCaption);
        m_banner.setReclama(true);
        m_notifier.showMessage(QStringLiteral("Переключение баннера возобновлено!"));
    }
}
