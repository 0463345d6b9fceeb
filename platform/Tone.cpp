#include "Tone.h"

#include "Module.h"

#include <QCoreApplication>

namespace {

std::function<void(unsigned, unsigned)> g_toneSink;

using PlayTone = void (*)(unsigned, unsigned);

// The audio module; null when it cannot be loaded: the tone is then silent.
PlayTone LoadToneModule()
{
    return reinterpret_cast<PlayTone>(ResolveModuleFunction(QCoreApplication::applicationDirPath(),
        QStringLiteral(CHESS_TONE_MODULE_RELATIVE), "ChessPlayTone"));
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
