#pragma once

#include <QString>

// The function `szSymbol` of one of the program's own modules, looked for relative to the
// running program only: at `strInstalled` (where the package puts it), else at `strBuilt` (where
// the build tree has it). Null when neither loads or exports it. A loaded module stays loaded.
QFunctionPointer ResolveModuleFunction(
    const QString& strInstalled, const QString& strBuilt, const char* szSymbol);
