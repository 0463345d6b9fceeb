/*
 * Picks a catalog from the user's languages and keeps up to two translators installed, the
 * program's and Qt's. InstallTranslations first removes the old pair, then loads the new one; a
 * catalog that fails to load is left out silently, and the name is recorded only if the program's
 * own was installed.
 */
#include "Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <array>
#include <memory>

namespace {

// The version information's texts as CMake writes them, so that the catalogs hold them.
[[maybe_unused]] constexpr std::array kVersionTexts = {
    QT_TRANSLATE_NOOP("VersionInfo", "Chinese Chess Game"),
    QT_TRANSLATE_NOOP("VersionInfo", "Copyright (C) 2026"),
};

// The catalogs in use; none under English.
std::unique_ptr<QTranslator> g_pProgramCatalog;
std::unique_ptr<QTranslator> g_pQtCatalog;
QString g_strCatalog;

void Uninstall(std::unique_ptr<QTranslator>& pTranslator)
{
    if (!pTranslator)
        return;
    QCoreApplication::removeTranslator(pTranslator.get());
    pTranslator.reset();
}

void Install(
    std::unique_ptr<QTranslator>& pTranslator, const QString& strFile, const QString& strFolder)
{
    // The new translator is kept only when it is both loaded and installed; otherwise it is
    // destroyed on return and pTranslator stays empty.
    auto pNew = std::make_unique<QTranslator>();
    if (pNew->load(strFile, strFolder) && QCoreApplication::installTranslator(pNew.get()))
        pTranslator = std::move(pNew);
}

} // namespace

QString CatalogFor(const QStringList& uiLanguages)
{
    // The first language known here decides: "fr-FR", "zh-TW", "en-US" gives "zh_TW", while
    // "en-US" before "zh-CN" gives none.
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
    // Cleared before the early return, so that a change to English also empties the name.
    g_strCatalog.clear();
    if (strCatalog.isEmpty())
        return;
    Install(g_pProgramCatalog, QStringLiteral("chess_") + strCatalog, QStringLiteral(":/i18n"));
    Install(g_pQtCatalog, QStringLiteral("qtbase_") + strCatalog,
        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (g_pProgramCatalog)
        g_strCatalog = strCatalog;
}

QString InstalledCatalog()
{
    return g_strCatalog;
}

QString TranslateVersionText(std::string_view text)
{
    // translate needs null-terminated text, which a string_view does not promise; the copy adds
    // the terminator.
    const QByteArray source(text.data(), static_cast<qsizetype>(text.size()));
    return QCoreApplication::translate("VersionInfo", source.constData());
}
