#pragma once

#include "Failure.h"
#include "StorableSettings.h"

#include <QString>

#include <optional>

// The package a participant hands on, made when the installed program is rebranded: what
// became of it, for the message of the rebranded program's first start.
struct HandOnOutcome {
    QString packagePath;            // the package written, when it was
    std::optional<Failure> failure; // why it was not, otherwise
};

class HandOnPackaging {
public:
    virtual ~HandOnPackaging() = default;
    // Makes the package of the installed program `installedProgram` carrying the settings of
    // `copy` (the rebranded copy just written) in `workingFolder`, replacing an earlier one.
    virtual HandOnOutcome makeForCopy(const QString &workingFolder, const QString &installedProgram,
                                      const QString &copy) = 0;
};

// With the system's package database and dpkg-deb.
class SystemHandOnPackaging final : public HandOnPackaging {
public:
    HandOnOutcome makeForCopy(const QString &workingFolder, const QString &installedProgram,
                              const QString &copy) override;
};

// The package of `installedProgram` carrying `settings`, written to `outputFolder` under
// `outputName` (its Debian file name when empty).
HandOnOutcome makeHandOnPackage(const StorableSettings &settings, const QString &installedProgram,
                                const QString &outputFolder, const QString &outputName = {});
