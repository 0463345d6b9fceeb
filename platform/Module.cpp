/*
 * Looks up functions by name in libraries loaded at run time, with a hint against unloading
 * because callers keep bare pointers into them.
 */
#include "Module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

QFunctionPointer ResolveModuleFunction(
    const QString& strInstalled, const QString& strBuilt, const char* szSymbol)
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    // An installed module that loads but lacks the symbol does not end the search; the built one
    // is tried next.
    for (const QString& strPath : {strInstalled, strBuilt}) {
        QLibrary module(programDir.filePath(strPath));
        module.setLoadHints(QLibrary::PreventUnloadHint);
        if (QFunctionPointer pFunction = module.resolve(szSymbol))
            return pFunction;
    }
    return nullptr;
}

QFunctionPointer ResolveSystemFunction(const char* szLibrary, int nVersion, const char* szSymbol)
{
    QLibrary library(QString::fromLatin1(szLibrary), nVersion);
    library.setLoadHints(QLibrary::PreventUnloadHint);
    return library.resolve(szSymbol);
}
