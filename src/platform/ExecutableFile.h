#pragma once

#include <QString>

// Where the running program lives. All files the program writes ("cur.htm", "email.txt",
// the site folder, the rebranded copies) go into its folder.
namespace ExecutableFile {

QString path();     // full path of the running executable
QString folder();   // its folder, without a trailing separator
QString baseName(); // file name without folder and extension
QString suffix();   // extension with its dot (".exe"), or empty where executables have none

} // namespace ExecutableFile
