// Writing a game file, without a window: the bytes in either notation with this machine's name
// and today's date, and a file that cannot be written named with the reason while what was on
// the disk stays as it was.
#include "shell/GameFileStore.h"

#include "platform/HostIdentity.h"
#include "platform/core/ResourceIds.h"
#include "rules/GameFile.h"
#include "tests/support/FakeMessageBox.h"
#include "tests/support/ScopedSeam.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The tests here save a short game record through SaveGameFile, then compare the file read back
// from disk and the messages caught by a fake message box. The fixture supplies the record and a
// fixed host identity, so that a saved file can be compared byte for byte. The full-disk test runs
// in two processes: the outer one prepares a mount namespace and starts this program again, the
// inner one does the checks.
class GameFileStore : public ::testing::Test
{
protected:
    // A constructor cannot use ASSERT_TRUE, which returns a value, so a refused text is reported
    // here and the record stays as constructed.
    GameFileStore()
    {
        // The opening everyone plays: the cannon to the centre, answered by a horse, a horse out.
        const GameFileReading reading = ReadGameFile("1. h2e2 h9g7 2. h0g2 *\n");
        EXPECT_TRUE(reading.game) << reading.refusal.Text();
        if (reading.game)
            m_record = reading.game->record;
    }

    // The message shown for a file that could not be written: the file, then a reason.
    void ExpectFailureNamed(const QString& strPath)
    {
        // Exactly one message may have been shown, so a test that fails several saves clears the
        // list between them. It is an ASSERT because the text is read from entry 0 below.
        ASSERT_EQ(m_messages.ShownIds(), std::vector<int>{ids::IDP_SAVE_FAILED});
        const std::string strPrefix = "Could not save the game to "
            + QDir::toNativeSeparators(strPath).toStdString() + ": ";
        const std::string& strText = m_messages.m_shown[0].strText;
        // substr stops at the end of a shorter text, so a message that is too short fails the
        // comparison instead of throwing.
        EXPECT_EQ(strText.substr(0, strPrefix.size()), strPrefix);
        EXPECT_GT(strText.size(), strPrefix.size()) << "the reason follows the file";
    }

    CGameRecord m_record;
    CFakeMessageBox m_messages;
    CScopedSeam<SetHostIdentityProvider> m_host{[] {
        return HostIdentity{QStringLiteral("testhost"), QStringLiteral("127.0.0.1")};
    }};
};

// Gives empty bytes for a missing file as for an empty one, so callers compare with text that is
// not empty.
QByteArray ReadFile(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Today()
{
    return QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")).toLatin1();
}

} // namespace

TEST_F(GameFileStore, WritesTheGameFileInEitherNotation)
{
    const QTemporaryDir dir;
    struct SaveCase
    {
        MoveNotation notation;
        QByteArray format;
        QByteArray moves;
    };
    // Both rows are the same three moves. Red counts files from its own right, so h to e is 二 to
    // 五; black counts from the other side, so h to g is 8 to 7.
    const SaveCase kCases[] = {
        {MoveNotation::Chinese, "Chinese", "1. 炮二平五 马8进7 2. 马二进三 *"},
        {MoveNotation::Coordinate, "ICCS", "1. H2-E2 H9-G7 2. H0-G2 *"},
    };
    for (const SaveCase& c : kCases) {
        SCOPED_TRACE(c.format.constData());
        const QString strPath
            = dir.filePath(QString::fromLatin1(c.format) + QStringLiteral(".pgn"));
        // The day may change during the save. If the file lacks the date taken before, the one
        // taken after is expected: begun on 2026.03.02, it may hold 2026.03.03.
        const QByteArray before = Today();
        EXPECT_TRUE(SaveGameFile(m_record, c.notation, strPath));
        const QByteArray date = ReadFile(strPath).contains(before) ? before : Today();
        EXPECT_EQ(ReadFile(strPath),
            "[Game \"Chinese Chess\"]\n[Event \"?\"]\n[Site \"testhost\"]\n[Date \"" + date
                + "\"]\n[Red \"?\"]\n[Black \"?\"]\n[Result \"*\"]\n[Format \"" + c.format
                + "\"]\n\n" + c.moves + "\n\n");
    }
    EXPECT_TRUE(m_messages.m_shown.empty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2)
        << "no scratch file left";
}

TEST_F(GameFileStore, AFileThatCannotBeWrittenIsNamedWithTheReasonAndTheRecordStays)
{
    const QTemporaryDir dir;
    // Under a plain file no folder can be made, whoever runs the test.
    const QString strFile = dir.filePath(QStringLiteral("plain"));
    {
        QFile plain(strFile);
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    }
    // Taken before the failing save, to show afterwards that the record still holds the same
    // moves.
    const std::string strMoves = m_record.ToText(MoveNotation::Coordinate);
    const QString strPath = strFile + QStringLiteral("/game.pgn");
    EXPECT_FALSE(SaveGameFile(m_record, MoveNotation::Chinese, strPath));
    ExpectFailureNamed(strPath);
    EXPECT_FALSE(QFile::exists(strPath));
    EXPECT_EQ(m_record.ToText(MoveNotation::Coordinate), strMoves);

    const QString strGood = dir.filePath(QStringLiteral("game.pgn"));
    EXPECT_TRUE(SaveGameFile(m_record, MoveNotation::Chinese, strGood));
    EXPECT_TRUE(ReadFile(strGood).contains("1. 炮二平五 马8进7 2. 马二进三 *"));
    // Still the one message from the failed save: the good one added none.
    EXPECT_EQ(m_messages.m_shown.size(), 1u);
}

// A full disk: the writes only fail when the file is flushed. The test runs again in a mount
// namespace of its own, where a file system of one 4 KiB page is full with the old file.
TEST_F(GameFileStore, OnAFullDiskTheOldFileStaysAndTheFailureIsNamed)
{
    // Unset in the ordinary run, which starts the inner one; set there to the directory where the
    // small file system is mounted.
    const QString strFullDisk = qEnvironmentVariable("CHESS_FULL_DISK");
    if (strFullDisk.isEmpty()) {
        // A missing unshare command gives a negative result, so it skips the test just as a
        // refused namespace does.
        if (QProcess::execute(
                QStringLiteral("unshare"), {QStringLiteral("--mount"), QStringLiteral("true")})
            != 0)
            GTEST_SKIP() << "no mount namespace can be made here";
        const QTemporaryDir mountPoint;
        const QString strTest
            = QString::fromLatin1(
                  ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name())
            + u'.'
            + QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        QProcess inner;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("CHESS_FULL_DISK"), mountPoint.path());
        inner.setProcessEnvironment(environment);
        inner.setProcessChannelMode(QProcess::MergedChannels);
        // The second "sh" becomes $0, so "$@" begins with this program's path. exec puts the
        // program in the shell's place, and its exit code is the one read below. Private
        // propagation keeps the mount out of the outer namespace.
        inner.start(QStringLiteral("unshare"),
            {QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private"),
                QStringLiteral("sh"), QStringLiteral("-c"),
                QStringLiteral(
                    "mount -t tmpfs -o size=4k tmpfs \"$CHESS_FULL_DISK\" && exec \"$@\""),
                QStringLiteral("sh"), QCoreApplication::applicationFilePath(),
                QStringLiteral("--gtest_filter=") + strTest});
        ASSERT_TRUE(inner.waitForFinished(60000));
        const QByteArray output = inner.readAll();
        EXPECT_EQ(inner.exitCode(), 0) << output.constData();
        // The exit code is also 0 when the filter matches nothing or the test is skipped, so the
        // output must show one test passed.
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << "the test did not run there";
        return;
    }

    const QDir disk(strFullDisk);
    const QString strOld = disk.filePath(QStringLiteral("old.pgn"));
    {
        QFile old(strOld);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        ASSERT_EQ(old.write("1. h2e2 *\n"), 10);
    }
    QFile filler(disk.filePath(QStringLiteral("filler")));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    // QFile buffers, so write may accept all 4096 bytes and only flush fail; either failure proves
    // the disk full.
    ASSERT_FALSE(filler.write(QByteArray(4096, 'x')) == 4096 && filler.flush())
        << "the disk is not full";
    // The filler must be gone before the directory is listed below. The old file's 10 bytes still
    // occupy the only page.
    filler.close();
    filler.remove();

    // One save replaces an existing file, the other makes a new one; the old file must survive
    // both.
    for (const QString& strName : {QStringLiteral("old.pgn"), QStringLiteral("new.pgn")}) {
        SCOPED_TRACE(strName.toStdString());
        m_messages.m_shown.clear();
        const QString strPath = disk.filePath(strName);
        EXPECT_FALSE(SaveGameFile(m_record, MoveNotation::Chinese, strPath));
        EXPECT_EQ(ReadFile(strOld), "1. h2e2 *\n");
        EXPECT_EQ(
            disk.entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.pgn")})
            << "no new file, and no scratch file left";
        ExpectFailureNamed(strPath);
    }
}
