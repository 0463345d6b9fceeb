#include "Picture.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <memory>
#include <vector>

namespace {

// Answers every question through the icon of the pictures, which it makes at the first one.
// Its copies share that icon.
class CPictureIconEngine final : public QIconEngine
{
public:
    explicit CPictureIconEngine(std::span<const char* const> paths)
        : m_paths(paths.begin(), paths.end())
        , m_pIcon(std::make_shared<QIcon>())
    {
    }

    void paint(QPainter* pPainter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(pPainter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(
        const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return Icon().pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }
    bool isNull() override { return m_paths.empty(); }
    QString key() const override { return QStringLiteral("CPictureIconEngine"); }
    QIconEngine* clone() const override { return new CPictureIconEngine(*this); }

private:
    QIcon& Icon()
    {
        if (m_pIcon->isNull()) {
            for (const char* szPath : m_paths)
                m_pIcon->addPixmap(QPixmap::fromImage(LoadPicture(szPath)));
        }
        return *m_pIcon;
    }

    std::vector<const char*> m_paths;
    std::shared_ptr<QIcon> m_pIcon;
};

} // namespace

QImage LoadPicture(const char* szPath)
{
    // With the format named and detection off, the reader goes straight to the built-in PNG
    // handler; detection would first load each format plugin to ask whether it reads PNG.
    QImageReader reader(QString::fromLatin1(szPath), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QIcon LoadIcon(std::span<const char* const> paths)
{
    return QIcon(new CPictureIconEngine(paths));
}
