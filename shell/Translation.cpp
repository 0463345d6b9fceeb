#include "Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <array>

namespace {

// The version information's texts as CMake writes them, so that the catalogs hold them.
[[maybe_unused]] constexpr std::array kVersionTexts = {
    QT_TRANSLATE_NOOP("VersionInfo", "Chinese Chess Game"),
    QT_TRANSLATE_NOOP("VersionInfo", "Copyright (C) 2026"),
};

QPointer<QTranslator> g_pProgramCatalog;
QPointer<QTranslator> g_pQtCatalog;

void Uninstall(QPointer<QTranslator>& pTranslator)
{
    if (!pTranslator)
        return;
    QCoreApplication::removeTranslator(pTranslator);
    delete pTranslator;
}

void Install(QPointer<QTranslator>& pTranslator, const QString& strFile, const QString& strFolder)
{
    auto* pNew = new QTranslator(QCoreApplication::instance());
    if (!pNew->load(strFile, strFolder) || !QCoreApplication::installTranslator(pNew)) {
        delete pNew;
        return;
    }
    pTranslator = pNew;
}

} // namespace

QString CatalogFor(const QStringList& uiLanguages)
{
    for (const QString& strLanguage : uiLanguages) {
        const QLocale locale(strLanguage);
        if (locale.language() == QLocale::English)
            return {};
        // A bare "zh" or "zh-SG" is Simplified, "zh-HK" and "zh-Hant" Traditional: the locale
        // fills in the script a region writes.
        if (locale.language() == QLocale::Chinese)
            return locale.script() == QLocale::TraditionalChineseScript ? QStringLiteral("zh_TW")
                                                                        : QStringLiteral("zh_CN");
    }
    return {};
}

void InstallTranslations(const QStringList& uiLanguages)
{
    Uninstall(g_pProgramCatalog);
    Uninstall(g_pQtCatalog);
    const QString strCatalog = CatalogFor(uiLanguages);
    if (strCatalog.isEmpty())
        return;
    Install(g_pProgramCatalog, QStringLiteral("chess_") + strCatalog, QStringLiteral(":/i18n"));
    Install(g_pQtCatalog, QStringLiteral("qtbase_") + strCatalog,
        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString TranslateVersionText(std::string_view text)
{
    const QByteArray source(text.data(), static_cast<qsizetype>(text.size()));
    return QCoreApplication::translate("VersionInfo", source.constData());
}
