#pragma once

#include "Failure.h"

#include <QString>

#include <functional>
#include <optional>
#include <utility>

// The one way the program opens anything outside itself: a link in the browser or a
// file in its associated program. Hands the text over and returns at once.
class LinkOpener {
public:
    // Told once, on a later turn of the event loop: nothing when the desktop took the
    // text, else why it did not.
    using Outcome = std::function<void(const std::optional<Failure> &refusal)>;

    virtual ~LinkOpener() = default;

    // Should the desktop refuse the text, the opener tells the participant, naming it.
    void shellOpen(const QString &text) { open(text, {}); }
    // For a caller that tells the participant itself what became of it.
    void shellOpen(const QString &text, Outcome outcome) { open(text, std::move(outcome)); }

protected:
    // `outcome` is empty when the opener is to tell a refusal itself.
    virtual void open(const QString &text, Outcome outcome) = 0;
};
