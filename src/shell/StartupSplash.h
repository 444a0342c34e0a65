#pragma once

#include "StartupProgress.h"

// The splash window as start-up uses it: shown first, fed the progress values, hidden last.
class StartupSplash : public StartupProgressDisplay {
public:
    // Without waiting, and painted before this returns.
    virtual void show() = 0;
    virtual void hide() = 0;
};
