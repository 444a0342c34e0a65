/*
 * Turns a short name from a test table into one value read from the site page: the title, an
 * element's text, or one of its attributes. The part before the first '@' picks the element and
 * the part after it, if any, picks the attribute. designValue does the same for the fields of a
 * design, by field name. Both return a marker text naming what was missing instead of failing, so
 * a wrong name shows up in the comparison.
 */
#pragma once

#include "SiteDesign.h"
#include "SitePage.h"

#include <QMap>

// Reads one value of the site page, named the way the tests' tables name them:
// "title", "Nazva" (an element's text by id), "YourText1@size" (an attribute),
// "e5@content" (the element at position 5), "a3@href" (the anchor at position 3),
// "body@bgcolor".
inline QString pageValue(HtmlDocument &document, const QString &where)
{
    const SitePage page(document);
    const QString name = where.section(u'@', 0, 0);
    // Empty when there is no '@', which makes the function return the element's text rather than
    // an attribute.
    const QString attribute = where.section(u'@', 1);
    if (name == u"title")
        return page.title();
    HtmlElement element;
    bool isNumber = false;
    // Reads the digits after the first letter, e.g. "e5" gives 5 and "a3" gives 3. For "Nazva"
    // isNumber stays false, so the name is looked up as an id.
    const int position = name.mid(1).toInt(&isNumber);
    if (name == u"body")
        element = document.body();
    else if (isNumber && name.startsWith(u'e'))
        element = document.elementAt(position);
    else if (isNumber && name.startsWith(u'a'))
        element = page.anchor(position);
    else
        element = document.elementById(name);
    if (element.isNull())
        return QStringLiteral("<no element %1>").arg(name);
    return attribute.isEmpty() ? element.innerText() : element.attribute(attribute);
}

// A design value by its field's name.
inline QString designValue(const SiteDesign &design, const QString &field)
{
    // Built once, on the first call, and kept for later ones.
    static const QMap<QString, QString SiteDesign::*> fields = {
        {QStringLiteral("headingText"), &SiteDesign::headingText},
        {QStringLiteral("headingSize"), &SiteDesign::headingSize},
        {QStringLiteral("headingColour"), &SiteDesign::headingColour},
        {QStringLiteral("glowStrength"), &SiteDesign::glowStrength},
        {QStringLiteral("glowColour"), &SiteDesign::glowColour},
        {QStringLiteral("mainText"), &SiteDesign::mainText},
        {QStringLiteral("mainTextSize"), &SiteDesign::mainTextSize},
        {QStringLiteral("mainTextColour"), &SiteDesign::mainTextColour},
        {QStringLiteral("extraText"), &SiteDesign::extraText},
        {QStringLiteral("extraTextSize"), &SiteDesign::extraTextSize},
        {QStringLiteral("extraTextColour"), &SiteDesign::extraTextColour},
        {QStringLiteral("email"), &SiteDesign::email},
        {QStringLiteral("downloadLink"), &SiteDesign::downloadLink},
        {QStringLiteral("description"), &SiteDesign::description},
        {QStringLiteral("keywords"), &SiteDesign::keywords},
        {QStringLiteral("background"), &SiteDesign::background},
        {QStringLiteral("frameBorder"), &SiteDesign::frameBorder},
        {QStringLiteral("frameColourLight"), &SiteDesign::frameColourLight},
        {QStringLiteral("frameColourDark"), &SiteDesign::frameColourDark},
    };
    // An unknown name gives a null member pointer, which the next line turns into the marker text.
    const auto member = fields.value(field);
    return member ? design.*member : QStringLiteral("<no field %1>").arg(field);
}
