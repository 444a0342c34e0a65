#pragma once

#include <QPoint>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <QtTest>

// Works a real page view the way a participant would: finds an element through the
// view's isolated script world, then clicks and types with real mouse and key events.
namespace PageViewDriver {

// Runs `script` in the program's isolated world (the page's own world has scripts off).
inline QVariant evaluate(QWebEngineView *view, const QString &script)
{
    QVariant result;
    bool done = false;
    view->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [&](const QVariant &value) {
        result = value;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 20000))
        qWarning("PageViewDriver: no answer from the page");
    return result;
}

// Where to click in an element's box.
enum class Spot { Centre, Start };

// A point of the element with `id` in widget coordinates; (-1, -1) when it is not there.
// Spot::Start is just inside its left edge, for text around a nested link.
inline QPoint elementPoint(QWebEngineView *view, const QString &id, Spot spot = Spot::Centre)
{
    const QVariant answer = evaluate(
        view,
        QStringLiteral("(function () { var e = document.getElementById(%1); if (!e) return null;"
                       " e.scrollIntoView({block: 'center'}); var r = e.getBoundingClientRect();"
                       " return [%2, r.top + r.height / 2]; })()")
            .arg(QLatin1Char('\'') + QString(id).replace(QLatin1Char('\''), QLatin1String("\\'")) + QLatin1Char('\''),
                 spot == Spot::Start ? QStringLiteral("r.left + 3") : QStringLiteral("r.left + r.width / 2")));
    const QVariantList xy = answer.toList();
    if (xy.size() != 2)
        return {-1, -1};
    return {qRound(xy.at(0).toDouble()), qRound(xy.at(1).toDouble())};
}

// Where the view takes mouse and key events.
inline QWidget *inputTarget(QWebEngineView *view)
{
    return view->focusProxy() ? view->focusProxy() : view;
}

inline bool clickElement(QWebEngineView *view, const QString &id, Spot spot = Spot::Centre)
{
    const QPoint at = elementPoint(view, id, spot);
    if (at.x() < 0)
        return false;
    QTest::mouseClick(inputTarget(view), Qt::LeftButton, Qt::NoModifier, at);
    return true;
}

inline bool typeInto(QWebEngineView *view, const QString &id, const QString &text)
{
    if (!clickElement(view, id))
        return false;
    QTest::keyClicks(inputTarget(view), text);
    return true;
}

// A round trip through the page: whatever the page sent before this returns has arrived.
inline QString currentAddress(QWebEngineView *view)
{
    return evaluate(view, QStringLiteral("location.href")).toString();
}

} // namespace PageViewDriver
