#pragma once

#include "ProjectSettings.h"

#include <QString>

// What the participant typed into the letter window's five boxes.
struct LetterFields {
    QString greeting;     // Text1, "@Obrach@"
    QString downloadLink; // Text2, "@LinkExe@"
    QString signature;    // Text4, "@myName@"
    QString siteLink;     // Text5, "@Link@"
    QString email;        // Text6, "@Email@"
    bool operator==(const LetterFields &) const = default;
};

// What the boxes hold when the letter window is created.
LetterFields initialLetterFields(const ProjectSettings &settings);

// Fills the letter template. The placeholders are replaced one after the other in a
// fixed order ("@LinkExe@" before "@Link@"), each by its box's text without leading
// and trailing spaces; what one step inserts is searched by the later steps only.
QString fillLetter(const QString &letterTemplate, const LetterFields &fields);
