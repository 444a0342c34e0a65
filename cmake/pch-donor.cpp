// Compiles nothing of its own: its target only makes the precompiled header the others share.
