/*
 * Finds the engine program and the rules file on disk and reads the rules' name out of that file.
 * The functions keep no state and do not call one another; a path from FindVariantFile is what
 * ReadVariantName is meant to be given.
 */
#include "EnginePaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString FindEngineProgram()
{
    const QString strName = QStringLiteral("fairy-stockfish");
    QString strPath = QStandardPaths::findExecutable(strName);
    if (strPath.isEmpty())
        strPath = QStandardPaths::findExecutable(strName, {QStringLiteral("/usr/games")});
    return strPath;
}

QString FindVariantFile()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    for (const char* szRelative : {CHESS_VARIANTS_RELATIVE, CHESS_VARIANTS_BUILT}) {
        const QFileInfo file(programDir.filePath(QString::fromUtf8(szRelative)));
        if (file.isFile() && file.isAbsolute())
            return QDir::cleanPath(file.absoluteFilePath());
    }
    return {};
}

QString ReadVariantName(const QString& strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // The file is a few lines; a larger one is not ours.
    for (int nLine = 0; nLine < 200 && !file.atEnd(); ++nLine) {
        const QByteArray line = file.readLine(1024).trimmed();
        if (!line.startsWith('[') || !line.endsWith(']'))
            continue;
        // "[xqcapture:xiangqi]" leaves "xqcapture:xiangqi" with the colon at 9, so the name is
        // "xqcapture"; without a colon the whole section is the name.
        const QByteArray section = line.mid(1, line.size() - 2);
        const qsizetype nColon = section.indexOf(':');
        const QByteArray name = (nColon < 0 ? section : section.first(nColon)).trimmed();
        // The first section decides: an empty name there ends the search.
        return name.isEmpty() ? QString() : QString::fromUtf8(name);
    }
    return {};
}
