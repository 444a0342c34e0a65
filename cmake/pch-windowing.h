// Shared by the targets that link the page view's library (cmake/PrecompiledHeaders.cmake):
// the Core headers and the windowing ones most of their files include.
#pragma once

#include "pch-core.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QWidget>
