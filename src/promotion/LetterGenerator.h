#pragma once

#include "LetterTemplate.h"
#include "LinkOpener.h"
#include "UserNotifier.h"
#include "WorkingFolder.h"

#include <QString>

#include <functional>
#include <optional>

// Writes the filled invitation letter to "email.txt" in the working folder (made when
// missing), opens it and tells the participant. Cheap to copy; the opener and the notifier must
// outlive every copy.
class LetterGenerator final {
public:
    using TemplateSource = std::function<std::optional<QString>()>;

    static const QString kFileName; // "email.txt"
    static const QString kSuccessMessage;

    // The template compiled into the program ("EMAIL.TXT").
    static std::optional<QString> builtInTemplate();

    LetterGenerator(LinkOpener &opener, UserNotifier &notifier, WorkingFolder folder,
                    TemplateSource loadTemplate = &LetterGenerator::builtInTemplate);

    QString letterPath() const;

    // Fills and writes the letter from the unchanged template. On success calls
    // `hideWindow`, opens the file, shows the confirmation and beeps; returns false,
    // having said why and touched nothing else, when the letter could not be written.
    bool generate(const LetterFields &fields, const std::function<void()> &hideWindow) const;

private:
    LinkOpener *m_opener;
    UserNotifier *m_notifier;
    WorkingFolder m_folder;
    TemplateSource m_loadTemplate;
};
