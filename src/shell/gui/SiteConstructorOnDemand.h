#pragma once

#include "SectionWindows.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>

// frmSite for the section menu: made at the first show, beside the main window; brought
// to the front while it is open, with its design kept; discarded when the participant
// closes it, so the next show starts again from the template.
class SiteConstructorOnDemand final : public SiteConstructorControl {
public:
    using Factory = std::function<QWidget *()>;

    // `beside` is the main window; the new window goes to its right.
    SiteConstructorOnDemand(Factory create, const QWidget *beside);
    ~SiteConstructorOnDemand() override;
    SiteConstructorOnDemand(const SiteConstructorOnDemand &) = delete;
    SiteConstructorOnDemand &operator=(const SiteConstructorOnDemand &) = delete;

    void show() override;
    QWidget *window() const { return m_window; }
    // The program ends: the window goes without being asked to close, so nothing it asks
    // holds up the end (the toolkit would ask every window and stop at a refusal).
    void discard();

    // Where a window of `size` goes: right of `mainFrame` at its top, moved left and up as
    // far as needed to stay on `screen`.
    static QPoint placeBeside(const QRect &mainFrame, const QSize &size, const QRect &screen);

private:
    Factory m_create;
    QPointer<const QWidget> m_beside;
    QPointer<QWidget> m_window;
};
