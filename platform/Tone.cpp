#include "Tone.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {

std::function<void(unsigned, unsigned)> g_toneSink;

using PlayTone = void (*)(unsigned, unsigned);

// The audio module, looked for relative to the running program only: where it is installed,
// else where the build tree puts it. Null when neither loads: the tone is then silent.
PlayTone LoadToneModule()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    for (const QString& strPath : {programDir.filePath(QStringLiteral(CHESS_TONE_MODULE_RELATIVE)),
             programDir.filePath(QStringLiteral(CHESS_TONE_MODULE_BUILT))}) {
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
