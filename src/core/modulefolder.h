#pragma once
// The folder of the module's own library file.

#include <QString>

// Absolute path of the folder holding the library that contains this function; empty when
// the system cannot tell.
QString moduleFolder();
