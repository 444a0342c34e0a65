#pragma once

class QCoreApplication;

// Before the application object: the web engine's start-up report (some twenty English
// lines on standard error at every start) stays off, unless the environment variable
// LARITON_WEBENGINE_LOG is 1, for finding out why pages do not show. QT_LOGGING_RULES
// still overrides both.
void quietWebEngineStartupReport();

// After the application object: Qt's own texts (the context menus of text boxes, the
// buttons of standard dialogs) in Russian, from Qt's translations (qtbase_ru, installed
// with qt6-translations-l10n), whatever the desktop's language. False when they are
// not installed: Qt then speaks English.
bool installRussianToolkitTexts(QCoreApplication &application);
