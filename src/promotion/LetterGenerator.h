#pragma once

#include "LetterTemplate.h"
#include "LinkOpener.h"
#include "UserNotifier.h"
#include "WorkingFolder.h"

#include <QString>

#include <functional>
#include <optional>

// Writes the filled invitation letter to "email.txt" in the working folder (made when
// missing) in UTF-8 with CR LF line ends, opens it and tells the participant. Cheap to copy; the opener and the
// notifier must outlive every copy.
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
    // `hideWindow` and opens the file; once the desktop took it, shows the confirmation
    // and beeps, or, when it refused, says where the letter was written and why it could
    // not be opened. Returns false, having said why and touched nothing else, when the
    // letter could not be written.
    bool generate(const LetterFields &fields, const std::function<void()> &hideWindow) const;

private:
    LinkOpener *m_opener;
    UserNotifier *m_notifier;
    WorkingFolder m_folder;
    TemplateSource m_loadTemplate;
};
