#include "Tone.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {

std::function<void(unsigned, unsigned)> g_toneSink;

using PlayTone = void (*)(unsigned, unsigned);

// The audio module: beside the installed program (CHESS_TONE_MODULE_RELATIVE, from its bin
// folder), else where the build put it. Null when neither loads: the tone is then silent.
PlayTone LoadToneModule()
{
    const QString strInstalled = QDir(QCoreApplication::applicationDirPath())
                                     .filePath(QStringLiteral(CHESS_TONE_MODULE_RELATIVE));
    for (const QString& strPath : {strInstalled, QStringLiteral(CHESS_TONE_MODULE_BUILT)}) {
        QLibrary module(strPath);
        module.setLoadHints(QLibrary::PreventUnloadHint);
        if (auto pPlay = reinterpret_cast<PlayTone>(module.resolve("ChessPlayTone")))
            return pPlay;
    }
    return nullptr;
}

} // namespace

void Beep(unsigned nFrequency, unsigned nDuration)
{
    if (g_toneSink) {
        g_toneSink(nFrequency, nDuration);
        return;
    }
    // Loaded at the first tone: a run that never beeps never loads the audio libraries.
    static const PlayTone pPlay = LoadToneModule();
    if (pPlay)
        pPlay(nFrequency, nDuration);
}

std::function<void(unsigned, unsigned)> SetToneSink(std::function<void(unsigned, unsigned)> sink)
{
    std::swap(g_toneSink, sink);
    return sink;
}
