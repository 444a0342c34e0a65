#pragma once

#include <QString>

// Removes space characters at both ends; tabs and line breaks stay, unlike QString::trimmed.
QString trimSpaces(const QString &text);
