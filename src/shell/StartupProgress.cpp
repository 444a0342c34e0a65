/*
 * Feeds one start-up progress value to a display and lets it redraw.
 */
#include "StartupProgress.h"

void showStartupProgress(StartupProgressDisplay &display, int value)
{
    display.setProgress(value);
    display.processPendingEvents();
    if (value == 100)
        display.pauseAtFullBar();
}
