#pragma once

// Starts the windowed program and returns its exit status.
int runProgram(int argc, char **argv);
