#pragma once

#include "RebrandingStarts.h"
#include "SelfRewrite.h"

// The temporary copy's start and the rebranded program's first start, on the files
// of the running program.
class SelfRewriteStarts final : public RebrandingStarts {
public:
    // `opener` shows the working folder after a rebranding of a program from elsewhere.
    // `packaging` makes the package to hand on after a rebranding of a program from elsewhere.
    SelfRewriteStarts(RebrandingFiles files, ProcessControl &process, UserNotifier &notifier, LinkOpener &opener,
                      HandOnPackaging &packaging, DeletionPatience patience = {});

    void finishTempCopy() override;
    void completeFirstStart() override;

private:
    const RebrandingFiles m_files;
    ProcessControl &m_process;
    UserNotifier &m_notifier;
    LinkOpener &m_opener;
    HandOnPackaging &m_packaging;
    const DeletionPatience m_patience;
};
