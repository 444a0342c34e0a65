/*
 * Test doubles for the main window's document display, section button captions, banner, letter
 * window, site constructor and wizard hooks. All but the captions append to one EventLog held by
 * reference, so a test can check the order of calls across them; each such double must not outlive
 * the log it was given.
 */
#pragma once

#include "BannerControl.h"
#include "DocumentDisplay.h"
#include "EventLog.h"
#include "HtmlDocument.h"
#include "SectionWindows.h"
#include "WizardPageHooks.h"

#include <QMap>
#include <QStringList>

// Stand-ins for the main window's parts that write what happens to them into one log,
// so the order across parts shows.

class RecordingDisplay final : public DocumentDisplay {
public:
    explicit RecordingDisplay(EventLog &log)
        : m_log(log)
    {
    }
    // Checks routesAll before routesAny, so a routing that routes everything is logged as "all"
    // and never as a list of ids.
    void showDocument(const ClickRouting &routing) override
    {
        if (routing.routesAll())
            m_log.events << QStringLiteral("show all routed");
        else if (routing.routesAny())
            m_log.events << QStringLiteral("show routed ") + routing.routedIds().join(QLatin1Char(' '));
        else
            m_log.events << QStringLiteral("show");
    }

private:
    EventLog &m_log;
};

// Captions are kept by button index, a later caption for the same index replacing the earlier;
// they are not logged, so their order is not visible.
class RecordingCaptions final : public SectionButtonCaptions {
public:
    void setButtonCaption(int index, const QString &caption) override { captions[index] = caption; }
    QMap<int, QString> captions;
};

class RecordingBanner final : public BannerControl {
public:
    explicit RecordingBanner(EventLog &log)
        : m_log(log)
    {
    }
    // Only startRotation is logged; setRotating changes the flag silently, so stops show only
    // through rotating.
    void startRotation(int firstPicture) override
    {
        picture = firstPicture;
        rotating = true;
        m_log.events << QStringLiteral("banner start %1").arg(firstPicture);
    }
    bool isRotating() const override { return rotating; }
    void setRotating(bool on) override { rotating = on; }
    int picture = -1;
    bool rotating = false;

private:
    EventLog &m_log;
};

class RecordingLetterWindow final : public LetterWindowControl {
public:
    explicit RecordingLetterWindow(EventLog &log)
        : m_log(log)
    {
    }
    void hide() override { m_log.events << QStringLiteral("letter hide"); }
    void show() override { m_log.events << QStringLiteral("letter show"); }

private:
    EventLog &m_log;
};

class RecordingSiteConstructor final : public SiteConstructorControl {
public:
    explicit RecordingSiteConstructor(EventLog &log)
        : m_log(log)
    {
    }
    void show() override { m_log.events << QStringLiteral("site show"); }

private:
    EventLog &m_log;
};

// Notes each call with the value of the field "earn" the document holds at that moment.
class RecordingWizardHooks final : public WizardPageHooks {
public:
    explicit RecordingWizardHooks(EventLog &log)
        : m_log(log)
    {
    }
    // Writing "filled" into earn lets a later "start rebranding" entry show whether filling
    // reached the same document before it.
    void fillWizardFields(HtmlDocument &document) override
    {
        m_log.events << QStringLiteral("fill");
        document.elementById(QStringLiteral("earn")).setValue(QStringLiteral("filled"));
    }
    void startRebranding(const HtmlDocument &document) override
    {
        m_log.events << QStringLiteral("start rebranding earn=") + document.elementById(QStringLiteral("earn")).value();
    }

private:
    EventLog &m_log;
};
