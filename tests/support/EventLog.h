#pragma once

#include "LinkOpener.h"
#include "UserNotifier.h"

#include <QStringList>

// One log for what a generation does to the outside world, so tests see the order of
// hiding, opening, messages and beep.
struct EventLog {
    QStringList events;

    class Opener final : public LinkOpener {
    public:
        explicit Opener(QStringList &events)
            : m_events(events)
        {
        }
        // What the desktop answers to each opening: nothing (taken) or a refusal.
        std::optional<Failure> refusal;

    protected:
        void open(const QString &text, Outcome outcome) override
        {
            m_events << QStringLiteral("open ") + text;
            if (outcome)
                outcome(refusal);
            else if (refusal)
                m_events << QStringLiteral("refused ") + text;
        }

    private:
        QStringList &m_events;
    };

    class Notifier final : public UserNotifier {
    public:
        explicit Notifier(QStringList &events)
            : m_events(events)
        {
        }
        void showMessage(const QString &text) override { m_events << text; }
        void beep() override { m_events << QStringLiteral("<beep>"); }

    private:
        QStringList &m_events;
    };

    Opener opener{events};
    Notifier notifier{events};
};
