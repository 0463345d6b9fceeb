#include "Tone.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

std::function<void(unsigned, unsigned)> g_toneSink;

// The audio output and the samples of the tone being played; made at the first tone.
class CTonePlayer
{
public:
    CTonePlayer()
        : m_device(QMediaDevices::defaultAudioOutput())
    {
        if (m_device.isNull())
            return;
        m_format = m_device.preferredFormat();
        m_format.setChannelCount(1);
        m_format.setSampleFormat(QAudioFormat::Int16);
        if (!m_device.isFormatSupported(m_format))
            m_format = m_device.preferredFormat();
        if (m_format.sampleFormat() != QAudioFormat::Int16
            && m_format.sampleFormat() != QAudioFormat::Float)
            return;
        m_pSink = std::make_unique<QAudioSink>(m_device, m_format);
    }

    void Play(unsigned nFrequency, unsigned nDuration)
    {
        if (!m_pSink)
            return;
        m_pSink->stop();
        m_buffer.close();
        m_buffer.setData(Samples(nFrequency, nDuration));
        m_buffer.open(QIODevice::ReadOnly);
        m_pSink->start(&m_buffer);
    }

private:
    QByteArray Samples(unsigned nFrequency, unsigned nDuration) const
    {
        const int nRate = m_format.sampleRate();
        const int nChannels = m_format.channelCount();
        const qint64 nFrames = static_cast<qint64>(nRate) * nDuration / 1000;
        const bool bFloat = m_format.sampleFormat() == QAudioFormat::Float;
        QByteArray data;
        data.reserve(static_cast<qsizetype>(nFrames * m_format.bytesPerFrame()));
        constexpr double kAmplitude = 0.3;
        for (qint64 i = 0; i < nFrames; ++i) {
            const double value
                = kAmplitude * std::sin(2 * std::numbers::pi * nFrequency * i / nRate);
            for (int c = 0; c < nChannels; ++c) {
                if (bFloat) {
                    const float f = static_cast<float>(value);
                    data.append(reinterpret_cast<const char*>(&f), sizeof f);
                } else {
                    const qint16 n = static_cast<qint16>(value * 32767);
                    data.append(reinterpret_cast<const char*>(&n), sizeof n);
                }
            }
        }
        return data;
    }

    QAudioDevice m_device;
    QAudioFormat m_format;
    QBuffer m_buffer; // declared before the sink, which reads it until it is destroyed
    std::unique_ptr<QAudioSink> m_pSink;
};

std::unique_ptr<CTonePlayer> g_pPlayer;

} // namespace

void Beep(unsigned nFrequency, unsigned nDuration)
{
    if (g_toneSink) {
        g_toneSink(nFrequency, nDuration);
        return;
    }
    if (!g_pPlayer) {
        g_pPlayer = std::make_unique<CTonePlayer>();
        // The audio output must close while the application object still exists.
        qAddPostRoutine([] { g_pPlayer.reset(); });
    }
    g_pPlayer->Play(nFrequency, nDuration);
}

std::function<void(unsigned, unsigned)> SetToneSink(std::function<void(unsigned, unsigned)> sink)
{
    std::swap(g_toneSink, sink);
    return sink;
}
