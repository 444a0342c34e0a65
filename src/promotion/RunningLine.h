#pragma once

#include "AdLines.h"

#include <QString>

#include <optional>

// The running advertising line under the banner pictures, one step per timer event.
// Lines scroll in from the right, stand centred, scroll out to the left, and after a
// gap the next entry of the advertising list follows; after the last entry comes the
// first again. Holds no timer and no widget: whoever owns it calls tick() every
// 100 ms and shows text() in the line box while isVisible().
class RunningLine final {
public:
    enum class Phase { Idle = 0, ScrollIn = 1, Hold = 2, ScrollOut = 3 };

    static constexpr int kColumns = 42;  // the line box is 42 characters wide
    static constexpr int kGapTicks = 30; // from the end of a line to the start of the next
    static constexpr int kHoldTicks = 100;

    // `ads` is read at every tick and click, because start-up fills the list after the
    // banner's timers already run; it must outlive the line.
    explicit RunningLine(const AdList &ads);

    void tick();

    // How many ticks from now up to the next one that changes more than tmRecPausa
    // (the line's text, visibility, phase or entry): 1 while the line moves, more
    // while it waits for the next line or stands centred. An owner may let the
    // ticks before that one pass unseen and run them together with it.
    int ticksToNextChange() const;

    // The link a click on the line box opens: that of the entry last started, or the
    // bare scheme before the first line. Nothing at all when there are no entries.
    std::optional<QString> clickLink() const;

    Phase phase() const { return m_phase; }
    const QString &text() const { return m_text; }
    bool isVisible() const { return m_visible; }
    int pauseTicks() const { return m_pauseTicks; }
    int leadingBlanks() const { return m_leadingBlanks; }
    int textLength() const { return m_textLength; }
    int entryIndex() const { return m_entryIndex; }

    // Leading blanks left when a line of `length` characters stands; negative: that
    // many characters of a long line have already left on the left.
    static int centringTarget(int length);

private:
    void startNextLine();
    void scrollIn();
    void scrollOut();

    const AdList &m_ads;
    Phase m_phase = Phase::Idle; // RecActive
    QString m_text;              // RecStr: what the box shows
    bool m_visible = true;       // the box is visible and empty until the first line has left
    int m_pauseTicks = 0;        // tmRecPausa: ticks of the gap or the hold so far
    int m_leadingBlanks = 0;     // RecSpace
    int m_textLength = 0;        // LenRecStr: the line without its blanks
    int m_entryIndex = 0;        // AdIndex: 1-based index of the entry last started, 0 before the first
};
