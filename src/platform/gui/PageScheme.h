#pragma once

#include <QPoint>
#include <QUrl>

// The program's own address space in its page views: "lariton://page/<n>" is the
// document a view shows, "lariton://res/<NAME>" a picture compiled into the program.
// A page address may say where the page is to be scrolled to ("?x=<x>&y=<y>").
namespace PageScheme {

inline constexpr char kName[] = "lariton";

// Must run before the QApplication exists; repeated calls do nothing.
void registerScheme();

QUrl pageUrl(quint64 loadNumber, QPoint scrollTo = {});
bool isPageUrl(const QUrl &url);
// The load number of a page address; 0 for any other address.
quint64 pageNumber(const QUrl &url);

} // namespace PageScheme
