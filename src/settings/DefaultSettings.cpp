/*
 * Holds the built-in values that a copy without a configuration block runs with.
 * applyDefaultSettings sets each listed key through setSetting. defaultStorableSettings registers
 * the keys, applies these values and passes the result through checkStorable as a block's
 * settings, the same order readSettingsBlock uses for entries an older block lacks.
 */
#include "DefaultSettings.h"

#include <utility>

namespace {

// Shared on purpose: the software page, the shop and button 3 are one page;
// the partner catalogue and button 4 are one site.
const QString kSoftPage = QStringLiteral("lariton-project.ru/soft.html");
const QString kPartnerCatalogue = QStringLiteral("partnerki-katalog.ru");

} // namespace

void applyDefaultSettings(ProjectSettings &settings)
{
    // Links are written without a scheme; nizrec follows the text(link) form parseAdLines reads,
    // giving three advertising entries.
    const std::pair<QString, QString> defaults[] = {
        {QStringLiteral("earn"), QStringLiteral("lariton-project.ru")},
        {QStringLiteral("earnd"), QStringLiteral("lariton-project.ru/download/lariton.zip")},
        {QStringLiteral("earnp"), QStringLiteral("lariton-project.ru/bonus.html")},
        {QStringLiteral("email"), QStringLiteral("info@lariton-project.ru")},
        {QStringLiteral("soft"), kSoftPage},
        {QStringLiteral("wmmail"), QStringLiteral("wmmail.ru/?ref=lariton")},
        {QStringLiteral("ruspaidmails"), QStringLiteral("ruspaidmails.ru/?ref=lariton")},
        {QStringLiteral("hotrusclick"), QStringLiteral("hotrusclick.ru/?ref=lariton")},
        {QStringLiteral("peepla"), QStringLiteral("peepla.ru/?ref=lariton")},
        {QStringLiteral("mailmoney"), QStringLiteral("mailmoney.ru/?ref=lariton")},
        {QStringLiteral("bxod"), QStringLiteral("bxod.ru/?ref=lariton")},
        {QStringLiteral("uniqpaid"), QStringLiteral("uniqpaid.com/?ref=lariton")},
        {QStringLiteral("neosap"), QStringLiteral("neosap.ru/?ref=lariton")},
        {QStringLiteral("rusip"), QStringLiteral("rusip.ru/?ref=lariton")},
        {QStringLiteral("scents"), kSoftPage},
        {QStringLiteral("surveysguide"), QStringLiteral("surveysguide.ru/?ref=lariton")},
        {QStringLiteral("partnerka"), kPartnerCatalogue},
        {QStringLiteral("text1"), QStringLiteral("Платные опросы")},
        {QStringLiteral("link1"), QStringLiteral("platnye-oprosy.ru")},
        {QStringLiteral("text2"), QStringLiteral("Закачай E-Gold")},
        {QStringLiteral("link2"), QStringLiteral("e-gold-info.ru")},
        {QStringLiteral("text3"), QStringLiteral("Софт для заработка")},
        {QStringLiteral("link3"), kSoftPage},
        {QStringLiteral("text4"), QStringLiteral("Каталог Партнёрок")},
        {QStringLiteral("link4"), kPartnerCatalogue},
        {QStringLiteral("nizrec"),
         QStringLiteral("10000 CD, DVD - ДИСКОВ. ДОСТАВКА ПОЧТОЙ!!(cd-dvd-pochta.ru/?ref=lariton)"
                        "ПОРТА-РУ - ЦИФРОВАЯ ТЕХНИКА(porta-ru.ru/?ref=lariton)"
                        "МЕГАПЛАТЁЖНАЯ СИСТЕМА RUPAY.(rupay.com/?ref=lariton)")},
    };
    // Whether a key here takes effect depends on registerSettingKeys having run on settings first,
    // as both callers shown here do.
    for (const auto &[key, value] : defaults)
        setSetting(settings, key, value);
}

StorableSettings defaultStorableSettings()
{
    // Registration before the values, so every key exists when applyDefaultSettings sets it; the
    // result matches what readSettingsBlock fills in for missing entries.
    ProjectSettings defaults;
    registerSettingKeys(defaults);
    applyDefaultSettings(defaults);
    // The program's own texts: checked like a block's, they cannot fail (a test holds them
    // to the participant's rules as well).
    return checkStorable(defaults, SettingsOrigin::Block).storable.value();
}
