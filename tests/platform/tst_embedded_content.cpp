// The pages, templates and pictures compiled into the program: every one the program asks for is
// there, in the code page and form the program reads, with the placeholders, ids and fields that
// the section menu, the click routing, the wizard, the site constructor and the letter rely on.

#include "ParsedPage.h"

#include "Cp1251.h"
#include "ProjectSettings.h"
#include "ResourceStore.h"

#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTest>

#include <algorithm>

namespace {

// The names as the program asks for them (the section menu uses lower and mixed case).
const QStringList kPages = {
    QStringLiteral("main_infa.htm"), QStringLiteral("webmoney.htm"), QStringLiteral("earn.htm"),
    QStringLiteral("next.htm"),      QStringLiteral("bonux.htm"),    QStringLiteral("your-site.htm"),
    QStringLiteral("SAP.htm"),       QStringLiteral("FAQ.htm"),      QStringLiteral("goods.htm"),
    QStringLiteral("pm.htm"),        QStringLiteral("MYFILE.HTM"),   QStringLiteral("SHELP.HTM"),
    QStringLiteral("ABOUT.HTM"),
};
const QString kLetter = QStringLiteral("EMAIL.TXT");

// Returns the decoded text, or an empty string when loadText gives nothing, so that a missing file
// fails the later checks instead of being dereferenced.
QString text(const QString &name)
{
    const auto decoded = ResourceStore::loadText(name);
    return decoded ? *decoded : QString();
}

// The href attribute of each element, in the order given.
QStringList hrefs(const QList<const PageElement *> &elements)
{
    QStringList out;
    for (const auto *e : elements)
        out << e->attribute(QStringLiteral("href"));
    return out;
}

// True when the id exactly equals one of the setting keys.
bool isSettingKey(const QString &id)
{
    const auto &keys = settingKeys();
    return std::find(keys.begin(), keys.end(), id) != keys.end();
}

} // namespace

class EmbeddedContentTest final : public QObject {
    Q_OBJECT

private slots:
    void everyCatalogueNameResolves_data();
    void everyCatalogueNameResolves();
    void textsAreWindows1251WithCrLf_data();
    void textsAreWindows1251WithCrLf();
    void pagesKeepTheirPlaceholdersAndIds_data();
    void pagesKeepTheirPlaceholdersAndIds();
    void pagesRunNoScript_data();
    void pagesRunNoScript();
    void wizardPageHasTheFieldsInOrder();
    void sponsorPageHasTheLinksTheClicksNeed();
    void siteTemplateKeepsWhatTheConstructorAddresses();
    void letterTemplateHasItsMarkersOnTheirOwnLines();
    void picturesHaveTheirExactSizes_data();
    void picturesHaveTheirExactSizes();
    void handCursorPointsWithItsFingertip();
};

// Rows cover every page, the letter and the two site pictures.
void EmbeddedContentTest::everyCatalogueNameResolves_data()
{
    QTest::addColumn<QString>("name");
    for (const auto &name :
         kPages + QStringList{kLetter, QStringLiteral("LARITON-EKOOVER.GIF"), QStringLiteral("SCRIN200.GIF")})
        QTest::newRow(qPrintable(name)) << name;
}

void EmbeddedContentTest::everyCatalogueNameResolves()
{
    QFETCH(QString, name);
    // The resource must exist under the name exactly as written and be larger than 100 bytes. The
    // lower-case and upper-case forms of the name must return the same bytes.
    const auto asAsked = ResourceStore::load(name);
    QVERIFY2(asAsked.has_value(), qPrintable(name + " is not compiled in"));
    QVERIFY(asAsked->size() > 100);
    // Letter case never matters.
    QCOMPARE(ResourceStore::load(name.toLower()), asAsked);
    QCOMPARE(ResourceStore::load(name.toUpper()), asAsked);
}

void EmbeddedContentTest::textsAreWindows1251WithCrLf_data()
{
    QTest::addColumn<QString>("name");
    for (const auto &name : kPages + QStringList{kLetter})
        QTest::newRow(qPrintable(name)) << name;
}

// The raw bytes must be Windows-1251, with CR LF line ends and no trailing break.
void EmbeddedContentTest::textsAreWindows1251WithCrLf()
{
    QFETCH(QString, name);
    const QByteArray bytes = ResourceStore::load(name).value_or(QByteArray());
    QVERIFY(!bytes.isEmpty());

    // Russian text in UTF-8 would decode cleanly as UTF-8; in Windows-1251 it cannot.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString asUtf8 = utf8.decode(bytes);
    // Cyrillic letters in Windows-1251 are single high bytes that do not form valid UTF-8
    // sequences, so a decode without errors means the file is UTF-8.
    QVERIFY2(utf8.hasError(), "the text is UTF-8, not Windows-1251");

    // Zero bytes and 0x98, which Windows-1251 leaves unassigned, must not appear.
    QVERIFY2(!bytes.contains('\0') && !bytes.contains('\x98'), "bytes outside the code page");
    const QString decoded = Cp1251::decode(bytes);
    // After decoding, the text must contain more than 20 runs of four or more Russian letters.
    static const QRegularExpression russianWord(QStringLiteral("[А-Яа-яЁё]{4,}"));
    QVERIFY2(decoded.count(russianWord) > 20, "too little readable Russian text");
    // These letter pairs are what UTF-8 Cyrillic looks like when its bytes are read as
    // Windows-1251.
    QVERIFY2(!decoded.contains(QStringLiteral("Р°")) && !decoded.contains(QStringLiteral("Рѕ")),
             "UTF-8 bytes stored as Windows-1251 letters");

    // Every CR must be followed by LF, and every LF preceded by CR. For example, "a\r\nb\r\nc" has
    // two of each and two pairs.
    QCOMPARE(bytes.count("\r"), bytes.count("\r\n"));
    QCOMPARE(bytes.count("\n"), bytes.count("\r\n"));
    QVERIFY2(!bytes.endsWith("\r\n"), "whoever writes the text out adds the one line break");
}

// Each row lists the exact set of placeholders the page may contain and the ids its users need.
// For pm.htm that means 'myproject' plus one id for every setting key.
void EmbeddedContentTest::pagesKeepTheirPlaceholdersAndIds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("placeholders");
    QTest::addColumn<QStringList>("requiredIds");

    const QStringList none;
    QTest::newRow("main_infa") << "main_infa.htm" << none << none;
    QTest::newRow("webmoney") << "webmoney.htm" << none << none;
    QTest::newRow("earn") << "earn.htm" << QStringList{"%WMMAIL%",    "%RUSPAIDMAILS%", "%HOTRUSCLICK%", "%PEEPLA%",
                                                       "%MAILMONEY%", "%BXOD%",         "%UNIQPAID%"}
                          << QStringList{"AllPostSpon", "AllSpon", "AllPostSpon0"};
    QTest::newRow("next") << "next.htm" << none << none;
    QTest::newRow("bonux") << "bonux.htm" << QStringList{"%EARNP%"} << none;
    QTest::newRow("your-site") << "your-site.htm" << none << none;
    QTest::newRow("SAP") << "SAP.htm" << QStringList{"%WMMAIL%", "%RUSPAIDMAILS%", "%NEOSAP%", "%RUSIP%"} << none;
    QTest::newRow("FAQ") << "FAQ.htm" << QStringList{"%EMAIL%"} << none;
    QTest::newRow("goods") << "goods.htm" << QStringList{"%SCENTS%", "%PARTNERKA%", "%SURVEYSGUIDE%"} << none;
    QStringList wizardIds = {"myproject"};
    for (const auto &key : settingKeys())
        wizardIds << key;
    QTest::newRow("pm") << "pm.htm" << none << wizardIds;
    QTest::newRow("MYFILE") << "MYFILE.HTM" << QStringList{"%EARN%",  "%EARND%", "%LINK1%", "%LINK2%", "%LINK3%",
                                                           "%LINK4%", "%TEXT1%", "%TEXT2%", "%TEXT3%", "%TEXT4%"}
                            << QStringList{"TABLE1", "Nazva", "YourText1", "YourText2", "tRec1", "tRec2",
                                           "tRec3",  "tRec4", "fRec1",     "fRec2",     "fRec3", "fRec4"};
    QTest::newRow("SHELP") << "SHELP.HTM" << none << none;
    QTest::newRow("ABOUT") << "ABOUT.HTM" << QStringList{"%EARN%"} << none;
}

// The placeholders found must equal the listed set exactly, so both a missing one and an extra one
// fail.
void EmbeddedContentTest::pagesKeepTheirPlaceholdersAndIds()
{
    QFETCH(QString, name);
    QFETCH(QStringList, placeholders);
    QFETCH(QStringList, requiredIds);
    const QString page = text(name);

    // Any "%word%" counts, also one in the wrong case or with an unknown key: none may stray in.
    static const QRegularExpression placeholder(QStringLiteral("%[A-Za-z0-9_]+%"));
    QStringList found;
    for (const auto &m : placeholder.globalMatch(page))
        found << m.captured();
    // Duplicates are dropped and both lists are sorted, so order and repetition in the page do not
    // matter: %WMMAIL% used twice counts once.
    found.removeDuplicates();
    found.sort();
    placeholders.sort();
    QCOMPARE(found, placeholders);

    const ParsedPage parsed(page);
    for (const auto &id : requiredIds)
        QVERIFY2(!parsed.withId(id).isEmpty(), qPrintable("missing element id " + id));

    // Only the wizard's fields carry a setting key as id: the wizard fills every such element.
    if (name != QLatin1String("pm.htm")) {
        for (const auto &e : parsed.elements())
            QVERIFY2(!isSettingKey(e.id()), qPrintable("setting key used as id: " + e.id()));
    }
}

void EmbeddedContentTest::pagesRunNoScript_data()
{
    QTest::addColumn<QString>("name");
    for (const auto &name : kPages)
        QTest::newRow(qPrintable(name)) << name;
}

// No page may carry script in any form: no '<script' text in any case, no script element after
// parsing, no on* attribute, and no javascript: or vbscript: address.
void EmbeddedContentTest::pagesRunNoScript()
{
    QFETCH(QString, name);
    const QString page = text(name);
    QVERIFY(!page.contains(QLatin1String("<script"), Qt::CaseInsensitive));

    const ParsedPage parsed(page);
    // More than ten elements are required, so a page that parses to almost nothing fails rather
    // than passing with nothing to check.
    QVERIFY(parsed.elements().size() > 10);
    for (const auto &e : parsed.elements())
        QVERIFY2(e.name != QLatin1String("script"), "script element");
    // Every attribute of every element, as the page view gets the document.
    static const QRegularExpression attribute(QStringLiteral("\\s([A-Za-z_:][-A-Za-z0-9_:.]*)=\"([^\"]*)\""));
    const QString served = parsed.serialised();
    int attributes = 0;
    for (const auto &m : attribute.globalMatch(served)) {
        ++attributes;
        const QString attributeName = m.captured(1).toLower();
        QVERIFY2(!attributeName.startsWith(QLatin1String("on")), qPrintable("event handler " + attributeName));
        QString value = m.captured(2).trimmed().toLower();
        // Whitespace anywhere in the value is removed first, so ' Java Script :x' becomes
        // 'javascript:x' and is caught.
        value.remove(QRegularExpression(QStringLiteral("\\s")));
        QVERIFY2(!value.startsWith(QLatin1String("javascript:")) && !value.startsWith(QLatin1String("vbscript:")),
                 qPrintable("script address in " + attributeName));
    }
    // At least one attribute must have matched, which shows the pattern fits the serialised form.
    QVERIFY(attributes > 0);
}

// The inputs must be text fields in exactly this order and with these sizes. Every setting key
// must be the id of exactly one element, and the single 'myproject' button must come after the
// last input.
void EmbeddedContentTest::wizardPageHasTheFieldsInOrder()
{
    const ParsedPage page(text(QStringLiteral("pm.htm")));

    const QList<QPair<QString, int>> expected = {
        {"earn", 85},   {"earnd", 85},        {"earnp", 85},       {"soft", 85},         {"email", 85},
        {"wmmail", 85}, {"ruspaidmails", 85}, {"hotrusclick", 85}, {"mailmoney", 85},    {"peepla", 85},
        {"bxod", 85},   {"uniqpaid", 85},     {"rusip", 85},       {"neosap", 85},       {"text1", 43},
        {"link1", 43},  {"text2", 43},        {"link2", 43},       {"text3", 43},        {"link3", 43},
        {"text4", 43},  {"link4", 43},        {"partnerka", 85},   {"surveysguide", 85}, {"scents", 85},
        {"nizrec", 91},
    };
    QList<QPair<QString, int>> fields;
    for (const auto *input : page.named(QStringLiteral("input"))) {
        QCOMPARE(input->attribute(QStringLiteral("type")), QStringLiteral("text"));
        fields.append({input->id(), input->attribute(QStringLiteral("size")).toInt()});
    }
    QCOMPARE(fields, expected);
    for (const auto &key : settingKeys())
        QCOMPARE(page.withId(key).size(), 1);

    const auto buttons = page.withId(QStringLiteral("myproject"));
    QCOMPARE(buttons.size(), 1);
    const PageElement &button = *buttons.first();
    QCOMPARE(button.name, QStringLiteral("button"));
    QCOMPARE(button.text, QStringLiteral("ПЕРЕПРОГРАММИРОВАТЬ!"));
    QVERIFY(!button.hasChildElements()); // a click on the caption lands on the button itself
    // The elements sit in one contiguous list, so a pointer difference gives the element's place
    // in document order.
    const auto position = [&page](const PageElement *e) { return e - page.elements().constData(); };
    QVERIFY(position(&button) > position(page.named(QStringLiteral("input")).last()));

    // The heading and the three steps, in order, and the labels the participant is guided by.
    const QString all = page.elements().first().text;
    // Each label is searched for from where the previous one was found, so the labels must appear
    // in this order within the first element's text.
    qsizetype at = 0;
    for (const auto &part :
         {"Мастер перепрограммирования", "ШАГ-1.", "ШАГ-2.", "I. Главные ссылки", "Спонсор:", "Ссылка:", "№кнопки",
          "Текст в кнопке", "Ссылка в кнопке", "Кнопка1", "Кнопка4", "Ссылки с больших баннеров.",
          "рекламный_текст1(рекламная_ссылка1)рекламный_текст2(рекламная_ссылка2)", "ШАГ-3."}) {
        const qsizetype next = all.indexOf(QString::fromUtf8(part), at);
        QVERIFY2(next >= 0, part);
        at = next;
    }
    QCOMPARE(page.named(QStringLiteral("h1")).first()->text, QStringLiteral("Мастер перепрограммирования"));

    // Items 1 to 9 all belong to section I: no other numbered section splits it.
    QStringList sections;
    static const QRegularExpression numbered(QStringLiteral("^[IVX]+\\."));
    for (const PageElement &element : page.elements()) {
        // Only leaf elements count, so a heading's text is not counted a second time through its
        // ancestors.
        if (!element.hasChildElements() && numbered.match(element.text.trimmed()).hasMatch())
            sections << element.text.trimmed();
    }
    QCOMPARE(sections, QStringList{QStringLiteral("I. Главные ссылки")});
}

void EmbeddedContentTest::sponsorPageHasTheLinksTheClicksNeed()
{
    const ParsedPage page(text(QStringLiteral("earn.htm")));

    // The http links must be exactly the seven sponsor placeholders, in page order.
    QStringList sponsorLinks;
    for (const auto &href : hrefs(page.links()))
        if (href.startsWith(QLatin1String("http://")))
            sponsorLinks << href;
    QCOMPARE(sponsorLinks,
             (QStringList{"http://%WMMAIL%", "http://%RUSPAIDMAILS%", "http://%HOTRUSCLICK%", "http://%PEEPLA%",
                          "http://%MAILMONEY%", "http://%BXOD%", "http://%UNIQPAID%"}));

    // The routed links hold their text only: a click must land on the element that has the id.
    const auto allPost = page.withId(QStringLiteral("AllPostSpon"));
    // There are two AllPostSpon links: the first stands outside AllPostSpon0, and the second
    // stands inside it.
    QCOMPARE(allPost.size(), 2);
    for (const auto *link : allPost) {
        QCOMPARE(link->name, QStringLiteral("a"));
        QCOMPARE(link->text, QStringLiteral("Регистрация у всех сразу!!"));
        QVERIFY(!link->hasChildElements());
    }
    const auto around = page.withId(QStringLiteral("AllPostSpon0"));
    QCOMPARE(around.size(), 1);
    QVERIFY(!page.isInside(*allPost[0], *around[0]));
    QVERIFY(page.isInside(*allPost[1], *around[0]));

    const auto all = page.withId(QStringLiteral("AllSpon"));
    QCOMPARE(all.size(), 1);
    QCOMPARE(all[0]->name, QStringLiteral("a"));
    QCOMPARE(all[0]->text, QStringLiteral(">>>Регистрация у всех сразу!!<<<"));
    QVERIFY(!all[0]->hasChildElements());
}

void EmbeddedContentTest::siteTemplateKeepsWhatTheConstructorAddresses()
{
    // The template is parsed as a whole document so that the head's elements are included and the
    // positions below count from the html element.
    const QString html = text(QStringLiteral("MYFILE.HTM"));
    const ParsedPage page(html, ParsedPage::Reading::AsDocument);
    const auto &all = page.elements();
    QVERIFY(all.size() > 10);

    // The constructor reads and writes the head's elements by position.
    const QStringList head = {"html", "head", "meta", "meta", "title", "meta", "meta", "style", "style", "meta"};
    // The first ten elements must have exactly these names, in this order.
    for (int i = 0; i < head.size(); ++i)
        QCOMPARE(all[i].name, head[i]);
    QCOMPARE(all[2].attribute("http-equiv"), QStringLiteral("Content-Language"));
    QCOMPARE(all[2].attribute("content"), QStringLiteral("ru"));
    QCOMPARE(all[3].attribute("content"), QStringLiteral("text/html; charset=windows-1251"));
    QCOMPARE(all[5].attribute("name"), QStringLiteral("keywords"));
    QCOMPARE(all[5].attribute("content"),
             QStringLiteral("заработок webmoney, заработок, webmoney, заработать, программа заработка, программа, "
                            "скачать бесплатно, скачать, бесплатно, заработок интернет, интернет"));
    QCOMPARE(all[6].attribute("name"), QStringLiteral("description"));
    QCOMPARE(all[6].attribute("content"),
             QStringLiteral("Заработок webmoney при помощи бесплатной программы заработка webmoney, которую можно "
                            "скачать на нашем сайте. С помощью данной программы можно гарантированно зарабатывать "
                            "от 50 webmoney в день."));
    // The glow strength and colour markers sit inside the first style block, so they are checked
    // in that element's text.
    QVERIFY(all[7].text.contains(
        QLatin1String(".pr1 {FILTER: Glow(Strength=@@NazvaGlowWight@@, Color=@@NazvaGlowColor@@)}")));
    QVERIFY(all[8].text.contains(QLatin1String(".pr3")));
    QCOMPARE(all[9].attribute("name"), QStringLiteral("Microsoft Border"));
    QCOMPARE(page.named("body").first()->attribute("bgcolor"), QStringLiteral("#DEE0E9"));

    const PageElement &nazva = *page.withId("Nazva").first();
    QCOMPARE(nazva.text, QStringLiteral("Текст Заголовка. "));
    QVERIFY(nazva.attribute("style").contains(QLatin1String("FONT-SIZE: @@NazvaSize@@pt")));
    QVERIFY(nazva.attribute("style").contains(QLatin1String("COLOR:@@NazvaColor@@")));
    // YourText1 is 'текст-1 ' repeated 90 times. YourText2 starts with one capitalised copy
    // followed by 88 lower-case ones, 89 in all.
    QCOMPARE(page.withId("YourText1").first()->text, QStringLiteral("текст-1 ").repeated(90));
    QCOMPARE(page.withId("YourText2").first()->text,
             QStringLiteral("Текст-2 ") + QStringLiteral("текст-2 ").repeated(88));
    QCOMPARE(page.withId("YourText2").first()->attribute("color"), QStringLiteral("#314657"));
    const PageElement &frame = *page.withId("TABLE1").first();
    QCOMPARE(frame.attribute("border"), QStringLiteral("6"));
    QCOMPARE(frame.attribute("bordercolorlight"), QStringLiteral("#0099CC"));
    QCOMPARE(frame.attribute("bordercolordark"), QStringLiteral("#6600CC"));

    // The anchors by position, as the constructor counts them.
    const auto links = page.links();
    // There are nine anchors. The text of index 3 is the mail address used by both mailto links,
    // and the text of index 0 is that address followed by a space.
    QCOMPARE(links.size(), 9);
    const QString address = links[3]->text;
    QVERIFY(address.contains(QLatin1Char('@')));
    QCOMPARE(hrefs(links),
             (QStringList{"mailto:" + address, "http://%EARND%", "about.htm", "mailto:" + address, "http://%LINK1%",
                          "http://%LINK2%", "http://%LINK3%", "http://%LINK4%", "http://%EARN%"}));
    QCOMPARE(links[0]->text, address + QLatin1Char(' '));
    QCOMPARE(links[1]->text, QStringLiteral("СКАЧАТЬ БЕСПЛАТНО! "));
    QCOMPARE(links[2]->text, QStringLiteral("Узнать Подробности"));
    QCOMPARE(links[8]->text, QStringLiteral("%EARN%"));
    const QStringList buttonColours[] = {{"#99CCFF", "#66FFCC", "#3399FF", "#000080"},
                                         {"#FFFF00", "#FFFF99", "#FFCC00", "#FF0000"},
                                         {"#FF5050", "#FFCCFF", "#CC0000", "#FFFF99"},
                                         {"#99FF66", "#99FF99", "#009900", "#000000"}};
    for (int n = 1; n <= 4; ++n) {
        const PageElement &table = *page.withId(QStringLiteral("tRec%1").arg(n)).first();
        const PageElement &font = *page.withId(QStringLiteral("fRec%1").arg(n)).first();
        const QStringList &colours = buttonColours[n - 1];
        QCOMPARE(table.attribute("bgcolor"), colours[0]);
        QCOMPARE(table.attribute("bordercolorlight"), colours[1]);
        QCOMPARE(table.attribute("bordercolordark"), colours[2]);
        QCOMPARE(font.attribute("color"), colours[3]);
        QCOMPARE(font.attribute("size"), QStringLiteral("2"));
        // arg fills the 1, so for n=2 the text is '%TEXT2% '.
        QCOMPARE(font.text, QStringLiteral("%TEXT%1% ").arg(n));
        QVERIFY(page.isInside(font, *links[3 + n]));
    }

    // The pictures are named bare, so the written folder is complete in itself.
    const auto images = page.named("img");
    // Exactly two pictures, each named without a folder, in lower case.
    QCOMPARE(images.size(), 2);
    QCOMPARE(images[0]->attribute("src"), QStringLiteral("lariton-ekoover.gif"));
    QCOMPARE(images[1]->attribute("src"), QStringLiteral("scrin200.gif"));
    // The four markers are checked in the raw HTML, because some of them sit inside attributes and
    // style text rather than in element text.
    for (const auto &marker : {"@@NazvaSize@@", "@@NazvaColor@@", "@@NazvaGlowWight@@", "@@NazvaGlowColor@@"})
        QVERIFY2(html.contains(QLatin1String(marker)), marker);

    // The written site's second page links the project's site by address and by name.
    const ParsedPage about(text(QStringLiteral("ABOUT.HTM")), ParsedPage::Reading::AsDocument);
    const auto aboutLinks = about.links();
    QVERIFY(std::any_of(aboutLinks.begin(), aboutLinks.end(), [](const PageElement *a) {
        return a->attribute("href") == QLatin1String("http://%EARN%") && a->text == QLatin1String("%EARN%");
    }));

    // The constructor's help covers every numbered item of its panes.
    const QString help =
        ParsedPage(text(QStringLiteral("SHELP.HTM")), ParsedPage::Reading::AsDocument).elements().first().text;
    // The help text must carry its title plus the first and last numbered items, 1 and 8.
    QVERIFY(help.contains(QStringLiteral("ПОМОЩЬ ПО СОЗДАНИЮ САЙТОВ")));
    QVERIFY(help.contains(QStringLiteral("1. Заголовок сайта")));
    QVERIFY(help.contains(QStringLiteral("8. Компиляция (создание) сайта")));
}

void EmbeddedContentTest::letterTemplateHasItsMarkersOnTheirOwnLines()
{
    const QString letter = text(kLetter);
    // The letter is split on CR LF, and no lone CR or LF may remain in any line.
    const QStringList lines = letter.split(QStringLiteral("\r\n"));
    for (const auto &line : lines)
        QVERIFY(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')));

    QStringList markerLines;
    for (const auto &line : lines)
        if (line.contains(QLatin1Char('@')))
            markerLines << line;
    // Every "@" belongs to a marker that stands alone on its line.
    QCOMPARE(markerLines, (QStringList{"@Obrach@", "@LinkExe@", "@Link@", "@LinkExe@", "@Email@", "@myName@"}));
    // The letter starts and ends with a marker, and it has more than 15 lines in all.
    QCOMPARE(lines.first(), QStringLiteral("@Obrach@"));
    QCOMPARE(lines.last(), QStringLiteral("@myName@"));
    QVERIFY(lines.size() > 15);
}

// Exact formats and pixel sizes. The two site pictures are found through ResourceStore::path, and
// the rest by fixed resource paths.
void EmbeddedContentTest::picturesHaveTheirExactSizes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::newRow("banner0") << ":/images/banner0.gif" << QByteArray("gif") << QSize(670, 90);
    QTest::newRow("banner1") << ":/images/banner1.gif" << QByteArray("gif") << QSize(670, 90);
    QTest::newRow("banner2") << ":/images/banner2.gif" << QByteArray("gif") << QSize(670, 90);
    QTest::newRow("splash logo") << ":/images/splash-logo.jpg" << QByteArray("jpeg") << QSize(157, 150);
    QTest::newRow("hand cursor") << ":/images/hand-cursor.png" << QByteArray("png") << QSize(32, 32);
    QTest::newRow("cover") << ResourceStore::path("lariton-ekoover.gif") << QByteArray("gif") << QSize(168, 149);
    QTest::newRow("screen") << ResourceStore::path("scrin200.gif") << QByteArray("gif") << QSize(200, 136);
}

void EmbeddedContentTest::picturesHaveTheirExactSizes()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QImageReader reader(path);
    // The format and size come from the header, before any decoding. The read afterwards must
    // decode to the same size.
    QCOMPARE(reader.format(), format);
    QCOMPARE(reader.size(), size);
    QVERIFY(reader.imageCount() <= 1); // one frame: a picture, not an animation
    const QImage image = reader.read();
    // On failure the reader's own error text is printed.
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
}

void EmbeddedContentTest::handCursorPointsWithItsFingertip()
{
    const QImage cursor(QStringLiteral(":/images/hand-cursor.png"));
    QVERIFY(cursor.hasAlphaChannel());
    // The hot spot (13, 5) is the topmost drawn pixel of the finger; around the hand it is clear.
    QCOMPARE(qAlpha(cursor.pixel(13, 5)), 255);
    // Rows 0 to 4 are fully transparent across the whole width, so row 5 holds the topmost drawn
    // pixel.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 32; ++x)
            QCOMPARE(qAlpha(cursor.pixel(x, y)), 0);
    // Both bottom corners must also be transparent.
    QCOMPARE(qAlpha(cursor.pixel(31, 31)), 0);
    QCOMPARE(qAlpha(cursor.pixel(0, 31)), 0);
}

// No GUI application is needed, because the tests only read resources and images.
QTEST_GUILESS_MAIN(EmbeddedContentTest)
#include "tst_embedded_content.moc"
