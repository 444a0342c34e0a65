#pragma once

#include <QString>
#include <QUrl>

// The address a text handed to LinkOpener stands for: an absolute path is a local file
// (spaces and any letters as they are), anything else a link, read tolerantly the way a
// browser's address bar reads it.
QUrl linkAddress(const QString &text);
