#pragma once

#include <functional>

// Sounds a sine tone of `nFrequency` Hz for `nDuration` milliseconds on the default audio
// output and returns at once; silent where the machine has no audio output. The output is
// opened at the first tone, not before. A new tone cuts off one still playing.
void Beep(unsigned nFrequency, unsigned nDuration);

// While `sink` is set every tone goes to it instead of the audio output (tests record tones
// with it); an empty function restores the audio output. Returns the sink it replaces.
std::function<void(unsigned nFrequency, unsigned nDuration)> SetToneSink(
    std::function<void(unsigned nFrequency, unsigned nDuration)> sink);
