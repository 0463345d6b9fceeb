#pragma once

#include <QString>

// The function `szSymbol` of one of the program's own modules, at `strRelative` from
// `strProgramDir`, the folder of the running program (the build tree keeps its modules where the
// package puts them, so there is one place only). Null when the module does not load or lacks
// the function, and when the folder is empty or relative: a program that cannot tell where it
// lies never takes a module from the working folder. A loaded module stays loaded.
QFunctionPointer ResolveModuleFunction(
    const QString& strProgramDir, const QString& strRelative, const char* szSymbol);

// The function `szSymbol` of the system library `szLibrary` (a name such as "xcb") at major
// version `nVersion`, for a library that the window system's plugin has loaded already, so that
// the program itself need not link it; null where it is not there.
QFunctionPointer ResolveSystemFunction(const char* szLibrary, int nVersion, const char* szSymbol);
