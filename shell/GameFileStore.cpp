#include "GameFileStore.h"

#include "platform/HostIdentity.h"
#include "platform/core/MessageBox.h"
#include "platform/core/ResourceIds.h"

#include <QDate>
#include <QDir>
#include <QSaveFile>

namespace {

PgnTags TagsForToday()
{
    const QDate today = QDate::currentDate();
    PgnTags tags;
    tags.strSite = GetHostName().toStdString();
    tags.nYear = today.year();
    tags.nMonth = today.month();
    tags.nDay = today.day();
    return tags;
}

} // namespace

bool SaveGameFile(const CGameRecord& record, MoveNotation notation, const QString& strPath)
{
    const std::string bytes = record.ToPgn(TagsForToday(), notation);

    QSaveFile file(strPath);
    QString strReason;
    const auto nSize = static_cast<qint64>(bytes.size());
    if (!file.open(QIODevice::WriteOnly)) {
        strReason = file.errorString();
    } else if (file.write(bytes.data(), nSize) != nSize || !file.flush()
        || file.error() != QFileDevice::NoError) {
        // commit() would answer true after its own flush failed on a full disk, and put the
        // short file in the old one's place: what did not reach the disk is found here.
        strReason = file.errorString();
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
