/*
 * Moves game records between memory and disk and tells the user when that fails. Loading reads a
 * bounded number of bytes, hands them to the rules' reader and, on a refusal, puts the reader's
 * English text into the user's language through a table of known texts. Saving turns the record
 * into bytes first and then writes them through a file that replaces the old one only on commit.
 * Both report failure in a message box themselves, so a caller needs only the returned value. The
 * path chooser is the only state kept between calls.
 */
#include "GameFileStore.h"

#include "platform/HostIdentity.h"
#include "platform/core/MessageBox.h"
#include "platform/core/ResourceIds.h"
#include "rules/Fen.h"
#include "rules/GameFile.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSaveFile>
#include <QStandardPaths>
#include <array>
#include <string_view>

namespace {

PgnTags TagsForToday()
{
    // The date is taken once, so year, month and day belong to the same day even when midnight
    // passes in between.
    const QDate today = QDate::currentDate();
    PgnTags tags;
    tags.strSite = GetHostName().toStdString();
    tags.nYear = today.year();
    tags.nMonth = today.month();
    tags.nDay = today.day();
    return tags;
}

// The reader's texts as the catalogs know them: each the very text of its constant.
struct ReaderText
{
    // The text a refusal carries, and the key TranslateReaderText searches by.
    std::string_view constant;
    const char* szCatalog;
};

// The texts are repeated as literals because Qt's extraction tool collects literals, not named
// constants. A reader's text without an entry here still reaches the user, but untranslated.
constexpr auto kReaderTexts = std::to_array<ReaderText>({
    {kMoveNotReadText,
        QT_TRANSLATE_NOOP("GameFileStore", "Move %1 of the game file could not be read: %2")},
    {kGameFileTooLargeText,
        QT_TRANSLATE_NOOP(
            "GameFileStore", "The file is larger than 1 MiB, too large for a game file.")},
    {kGameFileNotUtf8Text, QT_TRANSLATE_NOOP("GameFileStore", "The file is not UTF-8 text.")},
    {kNotGameFileText, QT_TRANSLATE_NOOP("GameFileStore", "The file is not a game file.")},
    {kGameFileLineText,
        QT_TRANSLATE_NOOP("GameFileStore", "Line %1 of the game file could not be read: %2")},
    {kGameFileStartText,
        QT_TRANSLATE_NOOP(
            "GameFileStore", "The start position of the game file could not be read: %1")},
    {kGameFileTruncatedText,
        QT_TRANSLATE_NOOP("GameFileStore", "The game file ends before its game does.")},
    {kGameFileResultText,
        QT_TRANSLATE_NOOP(
            "GameFileStore", "The result of the game file does not match its moves: %1")},
    {kFenBoardText,
        QT_TRANSLATE_NOOP("GameFileStore", "The board of the position could not be read.")},
    {kFenSideText,
        QT_TRANSLATE_NOOP("GameFileStore", "The side to move of the position could not be read.")},
    {kFenCountersText,
        QT_TRANSLATE_NOOP("GameFileStore", "The fields after the side to move could not be read.")},
    {kLayoutOffBoardText, QT_TRANSLATE_NOOP("GameFileStore", "A piece stands off the board.")},
    {kLayoutSharedPointText, QT_TRANSLATE_NOOP("GameFileStore", "Two pieces stand on one point.")},
    {kLayoutGeneralsText, QT_TRANSLATE_NOOP("GameFileStore", "Each side must have one general.")},
    {kLayoutTooManyText,
        QT_TRANSLATE_NOOP(
            "GameFileStore", "A side has more pieces of one kind than it starts with.")},
    {kLayoutUnreachableText,
        QT_TRANSLATE_NOOP("GameFileStore", "A piece stands on a point its moves can never reach.")},
    {kLayoutFacingGeneralsText,
        QT_TRANSLATE_NOOP("GameFileStore", "The generals face each other on an open file.")},
});

// Runs at compile time: a constant reworded without its literal here stops the build, where
// otherwise the catalog lookup would miss and the English text would show.
constexpr bool ReaderTextsMatch()
{
    for (const ReaderText& text : kReaderTexts) {
        if (text.constant != std::string_view(text.szCatalog))
            return false;
    }
    return true;
}
static_assert(ReaderTextsMatch(), "a reader's text differs from the catalogs' copy");

// One of the reader's texts in the user's language; any other text as it is.
QString TranslateReaderText(std::string_view text)
{
    for (const ReaderText& known : kReaderTexts) {
        if (known.constant == text)
            return QCoreApplication::translate("GameFileStore", known.szCatalog);
    }
    // The size is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The refusal in the user's language: a start position's reason is one of the reader's texts too.
QString RefusalText(const GameFileRefusal& refusal)
{
    // The format is translated before its arguments go in, since the catalogs know it only with
    // its %1 and %2. Arguments "3" and "abc" turn "Move %1 of the game file could not be read: %2"
    // into "Move 3 of the game file could not be read: abc".
    QString strText = TranslateReaderText(refusal.strFormat);
    const QString strArg1 = refusal.strFormat == kGameFileStartText
        ? TranslateReaderText(refusal.strArg1)
        : QString::fromStdString(refusal.strArg1);
    const QString strArg2 = QString::fromStdString(refusal.strArg2);
    // Both at once, so that an argument holding "%2" is left as it is.
    if (strText.contains(u"%2"))
        return strText.arg(strArg1, strArg2);
    // A text without a place marker skips arg(), which would log a warning for it.
    return strText.contains(u"%1") ? strText.arg(strArg1) : strText;
}

OpenPathChooser g_openPathChooser;

QString AskOpenPath(QWidget* pParent)
{
    // Qt answers with an empty path when it cannot determine the documents folder; the home folder
    // then stands in.
    QString strFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (strFolder.isEmpty())
        strFolder = QDir::homePath();
    QFileDialog dlg(pParent, QCoreApplication::translate("GameFileStore", "Open"), strFolder,
        QCoreApplication::translate("GameFileStore", "Game Files (*.pgn);;All Files (*)"));
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::ExistingFile);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return dlg.selectedFiles().constFirst();
}

} // namespace

// The previous chooser is moved out before the new one goes in, so a caller can hand it back later
// to restore it.
OpenPathChooser SetOpenPathChooser(OpenPathChooser chooser)
{
    OpenPathChooser previous = std::move(g_openPathChooser);
    g_openPathChooser = std::move(chooser);
    return previous;
}

QString ChooseOpenPath(QWidget* pParent)
{
    // An empty std::function tests false and would throw if called, so it selects the platform's
    // dialog.
    return g_openPathChooser ? g_openPathChooser(pParent) : AskOpenPath(pParent);
}

std::optional<CGameRecord> LoadGameFile(const QString& strPath)
{
    const std::string strShownPath = QDir::toNativeSeparators(strPath).toStdString();
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly)) {
        AfxMessageBox(ids::IDP_OPEN_FAILED, {strShownPath, file.errorString().toStdString()});
        return std::nullopt;
    }
    // One byte more than a game file may have is enough to refuse a larger one.
    const QByteArray bytes = file.read(static_cast<qint64>(kMaxGameFileBytes) + 1);
    // A failed read also yields few or no bytes; without this check it would be reported as a bad
    // game file instead of a disk error.
    if (file.error() != QFileDevice::NoError) {
        AfxMessageBox(ids::IDP_OPEN_FAILED, {strShownPath, file.errorString().toStdString()});
        return std::nullopt;
    }
    // The view borrows the buffer of `bytes`, which has to stay alive while the reader works.
    GameFileReading reading
        = ReadGameFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!reading.game) {
        AfxMessageBox(
            ids::IDP_OPEN_FAILED, {strShownPath, RefusalText(reading.refusal).toStdString()});
        return std::nullopt;
    }
    // The record is a member of a local, which a plain return would copy.
    return std::move(reading.game->record);
}

bool SaveGameFile(const CGameRecord& record, MoveNotation notation, const QString& strPath)
{
    const std::string bytes = record.ToPgn(TagsForToday(), notation);

    QSaveFile file(strPath);
    QString strReason;
    // Signed like write()'s result, which is -1 on an error, so that a short write and a failed
    // one both differ from it.
    const auto nSize = static_cast<qint64>(bytes.size());
    if (!file.open(QIODevice::WriteOnly)) {
        strReason = file.errorString();
    } else if (file.write(bytes.data(), nSize) != nSize || !file.flush()
        || file.error() != QFileDevice::NoError) {
        // commit() would answer true after its own flush failed on a full disk, and put the
        // short file in the old one's place: what did not reach the disk is found here.
        strReason = file.errorString();
        // The reason is fetched before this call, because cancelling sets an error text of its
        // own.
        file.cancelWriting(); // the file stays as it was
    } else if (!file.commit()) {
        strReason = file.errorString();
    } else {
        return true;
    }
    AfxMessageBox(ids::IDP_SAVE_FAILED,
        {QDir::toNativeSeparators(strPath).toStdString(), strReason.toStdString()});
    return false;
}
