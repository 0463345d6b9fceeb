#pragma once

#include <QString>

// Where the computer player's pieces are, as absolute paths; empty when not found.

// The engine program: fairy-stockfish on the search path, else in /usr/games, where Debian
// puts it and which the search path of root and of services often lacks.
QString FindEngineProgram();

// The program's variants.ini, looked for relative to the running program only: where the
// package installs it, else where the build tree has it. Never relative to the working folder.
QString FindVariantFile();

// The name of the first variant `strPath` defines ("xqcapture" for "[xqcapture:xiangqi]"), or
// empty when the file cannot be read or defines none.
QString ReadVariantName(const QString& strPath);
