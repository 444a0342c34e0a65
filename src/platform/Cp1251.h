#pragma once

#include <QByteArray>
#include <QString>

// The one Windows-1251 conversion of the program: pages and templates it carries,
// the configuration block and every text file it writes.
//
// Decoding is total: every byte maps to one character. The byte 0x98, which the
// code page leaves unassigned, maps to U+0098 so that any bytes read from a block
// survive a round trip unchanged.
namespace Cp1251 {

QString decode(const QByteArray &bytes);

// Characters the code page cannot hold become '?'. `unencodable` (optional) receives
// each such character once, in order of first appearance, so callers can refuse or report.
QByteArray encode(const QString &text, QString *unencodable = nullptr);

// True when every character of `text` has a byte in the code page.
bool canEncode(const QString &text);

} // namespace Cp1251
