/*
 * Two start-up steps: one sets the logging filter rules before the application exists, the other
 * loads Qt's Russian translator and installs it afterwards.
 */
#include "ToolkitSetup.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QTranslator>

void quietWebEngineStartupReport()
{
    // Only the exact value "1" counts; an empty rule string adds no rule of its own.
    const bool wanted = qEnvironmentVariable("LARITON_WEBENGINE_LOG") == QLatin1String("1");
    QLoggingCategory::setFilterRules(wanted ? QString() : QStringLiteral("qt.webenginecontext.info=false"));
}

bool installRussianToolkitTexts(QCoreApplication &application)
{
    // The application becomes the translator's parent and owns it; when the load fails, the
    // translator is deleted here at once.
    auto *translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
