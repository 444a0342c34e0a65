#pragma once

#include "SiteConstructorView.h"
#include "SiteDesign.h"
#include "SitePage.h"

// The transfers between the design values, the preview page and the window's controls.
// Each goes property by property in a fixed order; nothing is built as markup.
namespace SiteTransfers {

// sFromSiteInProg: the heading style from the controls, everything else from the page.
void readDesignFromPage(SiteDesign &design, const SitePage &page, const SiteConstructorView &view);

// sFromProgInSite: the design onto the page. The title, the first e-mail anchor, the
// e-mail addresses and the advertising buttons are left alone.
void writeDesignToPage(const SiteDesign &design, SitePage &page);

// sFromProgInForm: the design into the controls (filling them reports no edits).
void showDesignInForm(const SiteDesign &design, SiteConstructorView &view);

// Both e-mail anchors: the address as their text, "mailto:" + address as their href.
void setEmail(SitePage &page, const QString &email);

// sButtonsIni: advertising button n as the page shows it.
AdvertisingButton readButton(const SitePage &page, int n);
// Record n onto advertising button n of the page.
void writeButton(SitePage &page, int n, const AdvertisingButton &button);

} // namespace SiteTransfers
