#pragma once
// The folder and the loader's handle of the module's own library file.

#include <QString>

// Absolute path of the folder holding the library that contains this function; empty when
// the system cannot tell.
QString moduleFolder();

// The dynamic loader's handle of the library that contains this function, the one its
// loader got when it loaded it; null when the system cannot tell.
void *moduleLibraryHandle();
