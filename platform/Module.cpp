/*
 * Turns a library and a symbol name into a function pointer, null on failure, for the callers to
 * cast to the real signature.
 */
#include "Module.h"

#include <QDir>
#include <QLibrary>

QFunctionPointer ResolveModuleFunction(
    const QString& strProgramDir, const QString& strRelative, const char* szSymbol)
{
    if (strProgramDir.isEmpty() || QDir::isRelativePath(strProgramDir))
        return nullptr;
    QLibrary module(QDir::cleanPath(QDir(strProgramDir).filePath(strRelative)));
    // The returned pointer outlives this local QLibrary, so the code behind it must stay mapped.
    module.setLoadHints(QLibrary::PreventUnloadHint);
    return module.resolve(szSymbol);
}

QFunctionPointer ResolveSystemFunction(const char* szLibrary, int nVersion, const char* szSymbol)
{
    QLibrary library(QString::fromLatin1(szLibrary), nVersion);
    library.setLoadHints(QLibrary::PreventUnloadHint);
    return library.resolve(szSymbol);
}
