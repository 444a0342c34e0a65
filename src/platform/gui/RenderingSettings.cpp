/*
 * Sets Qt Quick's graphics API to the software renderer for every Qt Quick window.
 */
#include "RenderingSettings.h"

#include <QQuickWindow>
#include <QSGRendererInterface>

void chooseLightRendering()
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}
