#pragma once

#include <QUrl>

// The program's own address space in its page views: "lariton://page/<n>" is the
// document a view shows, "lariton://res/<NAME>" a picture compiled into the program.
namespace PageScheme {

inline constexpr char kName[] = "lariton";

// Must run before the QApplication exists; repeated calls do nothing.
void registerScheme();

QUrl pageUrl(quint64 loadNumber);

} // namespace PageScheme
