#pragma once

// How the program draws, chosen before the application object exists.
//
// The page view's web engine hands its pictures to Qt Quick. With Qt Quick's default
// OpenGL renderer the whole main window is then composed through OpenGL at every
// change of any widget in it, which on machines without a graphics card means the CPU
// redrawing the window ten times a second for the running line. Qt Quick's software
// renderer draws the same pages, and the window's widgets repaint only what changed.
void chooseLightRendering();
