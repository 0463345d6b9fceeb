// What finding a partner costs the program itself, between the two machines of
// tools/avahi-sandbox (find-partner-bench runs it there): from the acceptor's document starting
// to wait to the entry in the other machine's Connect To list (goal: under 1.5 s), and what
// opening Connect To takes, without the search (as before the list), with no daemon and with
// one (goal: no slower than without the search by more than 5 ms).
#include "platform/DiscoveryModule.h"
#include "platform/HostIdentity.h"
#include "platform/core/ResourceIds.h"
#include "session/ChessDoc.h"
#include "session/ConnectDlg.h"
#include "tests/support/Controls.h"
#include "tests/support/DiscoverySupport.h"
#include "tests/support/EventLoop.h"
#include "tests/support/ModalScript.h"
#include "tests/support/Samples.h"
#include "tests/support/ScopedSeam.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRounds = 10;

double Ms(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// From asking for Connect To to its dialog open and working (its first step running), then
// closed at once.
double OpenConnectTo()
{
    CModalScript script;
    QElapsedTimer timer;
    double nMs = 0;
    script.m_steps.push_back([&](CDialog&) { nMs = Ms(timer); });
    timer.start();
    CConnectDlg dlg;
    dlg.DoModal();
    return nMs;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!DiscoveryModule()) {
        std::printf("the discovery module did not load\n");
        return 1;
    }
    OpenConnectTo(); // the first opening builds fonts and styles for all that follow

    Figures withoutSearch, noDaemon, withDaemon;
    CBusWithoutAvahi busWithoutAvahi;
    const bool bSandbox = sandbox::UnavailableReason().isEmpty();
    for (int i = 0; i < kRounds; ++i) {
        {
            const CScopedSeam<SetDiscoveryModule> none(
                []() -> IDiscoveryModule* { return nullptr; });
            withoutSearch.samples.push_back(OpenConnectTo());
        }
        {
            const CSystemBusAt bus(busWithoutAvahi.Address());
            noDaemon.samples.push_back(OpenConnectTo());
        }
        if (bSandbox) {
            const CSystemBusAt bus(sandbox::Bus('b'));
            withDaemon.samples.push_back(OpenConnectTo());
        }
    }
    withoutSearch.Print("Connect To opened without the search");
    noDaemon.Print("Connect To opened, a bus without Avahi");
    withDaemon.Print("Connect To opened, with a daemon");
    if (!bSandbox) {
        std::printf("no two machines (%s): run through bench/discovery/find-partner-bench\n",
            qPrintable(sandbox::UnavailableReason()));
        return 0;
    }

    // The acceptor's document on a, the connector's Connect To on b.
    const CScopedSeam<SetHostIdentityProvider> identity([] {
        return HostIdentity{QStringLiteral("machine-a"), sandbox::Address('a')};
    });
    Figures waitToEntry;
    for (int i = 0; i < kRounds; ++i) {
        CModalScript script;
        CChessDoc acceptor(4400 + i);
        CConnectDlg dlg;
        std::unique_ptr<QElapsedTimer> pTimer;
        script.m_steps.push_back([&](CDialog& shown) {
            auto* pList = Control<QListWidget>(shown, ids::IDC_PLAYERS);
            // Let the search settle, as a dialog open for a moment would be.
            ProcessEventsUntil([] { return false; }, std::chrono::milliseconds(300));
            script.m_steps.push_back(PlayNetwork(true));
            pTimer = std::make_unique<QElapsedTimer>();
            pTimer->start();
            acceptor.NewGame();
            // The entry of this round's port: the last round's may still be going.
            const auto listed = [&] {
                for (int nRow = 0; nRow < pList->count(); ++nRow) {
                    if (pList->item(nRow)->data(Qt::UserRole + 1).toInt() == acceptor.GetPort())
                        return true;
                }
                return false;
            };
            if (ProcessEventsUntil(listed))
                waitToEntry.samples.push_back(Ms(*pTimer));
        });
        const CSystemBusAt bus(sandbox::Bus('b'));
        dlg.DoModal();
    }
    waitToEntry.Print("acceptor starts waiting on a to entry listed on b");
    return 0;
}
