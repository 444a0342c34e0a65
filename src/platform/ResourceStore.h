#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The pages, templates and pictures compiled into the executable ("custom" resources).
// Names are stored in upper case and looked up without regard to case.
namespace ResourceStore {

std::optional<QByteArray> load(const QString &name);

// The resource decoded from Windows-1251; empty when it is missing.
std::optional<QString> loadText(const QString &name);

// A path Qt classes can open directly (":/custom/NAME").
QString path(const QString &name);

} // namespace ResourceStore
