#pragma once

#include "ProjectSettings.h"

#include <QList>

// One advertising line of the running line: its text and its link (without scheme).
struct AdEntry {
    QString text;
    QString link;
    bool operator==(const AdEntry &) const = default;
};

// The advertising lines in order. The running line numbers them from 1.
using AdList = QList<AdEntry>;

// Parses the "nizrec" setting: "text1(link1)text2(link2)...". Never fails: a ")"
// without "(" closes an entry with an empty link, a second "(" inside a link is
// dropped, and whatever follows the last ")" is ignored.
AdList parseAdLines(const ProjectSettings &settings);
AdList parseAdLines(const QString &nizrec);
