#pragma once

#include <QString>

// Every character that Windows-1251 cannot hold written as an HTML numeric character
// reference ("&#10003;"), so a page stored in that code page still shows it.
QString withCharacterReferences(const QString &html);
