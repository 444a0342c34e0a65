/*
 * Holds the rebranding's files and services so that start-up can run either later stage through
 * RebrandingStarts; each method forwards to the free function of that stage.
 */
#include "SelfRewriteStarts.h"

SelfRewriteStarts::SelfRewriteStarts(RebrandingFiles files, ProcessControl &process, UserNotifier &notifier,
                                     LinkOpener &opener, HandOnPackaging &packaging, DeletionPatience patience)
    : m_files(std::move(files))
    , m_process(process)
    , m_notifier(notifier)
    , m_opener(opener)
    , m_packaging(packaging)
    , m_patience(patience)
{
}

void SelfRewriteStarts::finishTempCopy()
{
    ::finishTempCopy(m_files, m_process, m_notifier, m_patience);
}

void SelfRewriteStarts::completeFirstStart()
{
    finishRebrandedFirstStart(m_files, m_process, m_notifier, m_opener, m_packaging, m_patience);
}
