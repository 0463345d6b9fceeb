#include "platform/Module.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A copy of the network module in an installed layout, <root>/lib/chess beside <root>/bin, with
// the working folder at <root>/bin: every relative lookup from there would find it.
TEST(Module, FoundFromTheProgramsFolderNeverFromTheWorkingFolder)
{
    const QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("lib/chess")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(CHESS_NETWORK_MODULE_FILE),
        root.filePath(QStringLiteral("lib/chess/libchess_network.so"))));
    const QString strWorking = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(root.filePath(QStringLiteral("bin"))));

    struct Case
    {
        QString strProgramDir;
        bool bLoads;
    };
    const Case kCases[] = {
        {QString(), false}, // the program's path unknown
        {QStringLiteral("."), false},
        {QStringLiteral("../bin"), false},
        {root.filePath(QStringLiteral("bin")), true},
        {root.filePath(QStringLiteral("bin/../bin")), true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.strProgramDir.toStdString());
        EXPECT_EQ(ResolveModuleFunction(c.strProgramDir,
                      QStringLiteral("../lib/chess/libchess_network.so"), "ChessNetworkModule")
                != nullptr,
            c.bLoads);
    }
    EXPECT_FALSE(ResolveModuleFunction(root.filePath(QStringLiteral("bin")),
        QStringLiteral("../lib/chess/libchess_network.so"), "NoSuchFunction"));
    QDir::setCurrent(strWorking);
}

} // namespace
