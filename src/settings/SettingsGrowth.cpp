/*
 * Copies default entries into the added-later slots 27..30 of a table read from a block, only
 * where the block left both key and value empty and the default has a key.
 */
#include "SettingsGrowth.h"

namespace SettingsGrowth {

void fillEntriesAddedLater(ProjectSettings &fromBlock, const ProjectSettings &defaults)
{
    for (int i = kFirstAddedEntry; i < ProjectSettings::kSize; ++i) {
        const bool leftEmpty = fromBlock[i].key.isEmpty() && fromBlock[i].value.isEmpty();
        if (leftEmpty && !defaults[i].key.isEmpty())
            fromBlock[i] = defaults[i];
    }
}

} // namespace SettingsGrowth
