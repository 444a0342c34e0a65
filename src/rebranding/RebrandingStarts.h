#pragma once

// The two starts of a rebranding that start-up hands over before it reads the settings.
// Which one applies is decided by decideStartRole().
class RebrandingStarts {
public:
    virtual ~RebrandingStarts() = default;
    // This process is the temporary copy: replace the main file with it and start that
    // with "CVT". Start-up ends the process when this returns.
    virtual void finishTempCopy() = 0;
    // This process is the rebranded program's first start: remove the temporary copy and
    // tell the participant that the new project is ready. Start-up goes on afterwards.
    virtual void completeFirstStart() = 0;
};
