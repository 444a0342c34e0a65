#pragma once

#include "Cp1251.h"
#include "SectionPages.h"

#include <QMap>

// Small stand-ins for the program's pages, stored the way the program stores its own
// (Windows-1251), each carrying what the tests look for.
namespace FixturePages {

inline const QString kEarn = QStringLiteral(
    "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">"
    "<title>Заработать</title></head><body>"
    "<table><tr><td>WMMail</td><td><a id=\"wmmail-link\" href=\"http://%WMMAIL%\">Регистрация</a></td></tr>"
    "<tr><td>UniqPaid</td><td><a id=\"uniqpaid-link\" href=\"http://%UNIQPAID%\">Регистрация</a></td></tr></table>"
    "<p><span id=\"AllPostSpon0\">Все почтовые: <a id=\"AllPostSpon\" href=\"\">Регистрация у всех сразу!!</a></span></p>"
    "<p><a id=\"AllSpon\" href=\"\">&gt;&gt;&gt;Регистрация у всех сразу!!&lt;&lt;&lt;</a></p>"
    "</body></html>");

inline const QString kWizard = QStringLiteral(
    "<h1>Мастер перепрограммирования</h1><input id=\"earn\" size=\"85\"><input id=\"nizrec\" size=\"91\">"
    "<button id=\"myproject\">ПЕРЕПРОГРАММИРОВАТЬ!</button>");

// A page that is not routed, yet carries the routed ids: its clicks must not open anything.
inline const QString kAbout = QStringLiteral(
    "<h1 id=\"about\">О проекте</h1><p><span id=\"AllSpon\">Регистрация у всех сразу</span> "
    "<span id=\"AllPostSpon\">и у почтовых</span></p>");

inline const QString kBonus =
    QStringLiteral("<p id=\"bonus\">%EARNP%</p><a id=\"more\" href=\"http://%EARNP%\">ещё</a>");

// Every other page: its name, to tell them apart.
inline QString plainPage(const QString &name)
{
    return QStringLiteral("<p id=\"name\">%1</p><p id=\"site\">%EARN%</p>").arg(name);
}

inline QMap<QString, QString> texts()
{
    QMap<QString, QString> pages;
    for (const char *name : {"webmoney.htm", "next.htm", "your-site.htm", "SAP.htm", "FAQ.htm", "goods.htm"})
        pages.insert(QString::fromLatin1(name).toUpper(), plainPage(QString::fromLatin1(name)));
    pages.insert(QStringLiteral("MAIN_INFA.HTM"), kAbout);
    pages.insert(QStringLiteral("EARN.HTM"), kEarn);
    pages.insert(QStringLiteral("PM.HTM"), kWizard);
    pages.insert(QStringLiteral("BONUX.HTM"), kBonus);
    return pages;
}

// Looks names up in any letter case, as the program's own store does; records every request.
inline PageLoader loader(QStringList *requests = nullptr)
{
    return [pages = texts(), requests](const QString &name) -> std::optional<QByteArray> {
        if (requests)
            requests->append(name);
        const auto found = pages.constFind(name.toUpper());
        if (found == pages.constEnd())
            return std::nullopt;
        return Cp1251::encode(*found);
    };
}

} // namespace FixturePages
