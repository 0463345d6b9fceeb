#pragma once

#include <QString>

// The function `szSymbol` of one of the program's own modules, looked for relative to the
// running program only: at `strInstalled` (where the package puts it), else at `strBuilt` (where
// the build tree has it). Null when neither loads or exports it. A loaded module stays loaded.
QFunctionPointer ResolveModuleFunction(
    const QString& strInstalled, const QString& strBuilt, const char* szSymbol);

// The function `szSymbol` of the system library `szLibrary` (a name such as "xcb") at major
// version `nVersion`, for a library that the window system's plugin has loaded already, so that
// the program itself need not link it; null where it is not there.
QFunctionPointer ResolveSystemFunction(const char* szLibrary, int nVersion, const char* szSymbol);
