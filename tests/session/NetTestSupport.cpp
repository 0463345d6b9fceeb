#include "NetTestSupport.h"

#include "platform/core/ResourceIds.h"
#include "session/WaitReplyDlg.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <random>

CLoopbackHost::CLoopbackHost()
    : m_previousProvider(SetHostIdentityProvider([this] { return m_identity; }))
    , m_previousResolver(SetHostResolver([](const QString& strName) {
        return strName == QStringLiteral("partner") ? QStringLiteral("127.0.0.1") : QString();
    }))
{
}

CLoopbackHost::~CLoopbackHost()
{
    SetHostIdentityProvider(std::move(m_previousProvider));
    SetHostResolver(std::move(m_previousResolver));
}

CDialogScript::CDialogScript()
    : m_previous(SetModalHandler([this](CDialog& dlg) {
        if (dynamic_cast<CWaitReplyDlg*>(&dlg)) {
            ++m_nWaits;
            m_onWait(dlg);
            return;
        }
        ++m_nShown;
        if (m_scripts.empty()) {
            ++m_nUnexpected;
            return;
        }
        Script script = std::move(m_scripts.front());
        m_scripts.pop_front();
        script(dlg);
    }))
{
}

CDialogScript::~CDialogScript()
{
    SetModalHandler(std::move(m_previous));
}

namespace {

// A control the dialog lacks leaves the dialog cancelled, which the test then notices.
template <typename T> void Click(CDialog& dlg, int nId)
{
    if (T* pControl = dlg.findChild<T*>(QString::number(nId)))
        pControl->click();
}

void SetText(CDialog& dlg, int nId, const QString& strText)
{
    if (auto* pEdit = dlg.findChild<QLineEdit*>(QString::number(nId)))
        pEdit->setText(strText);
}

void ClickOk(CDialog& dlg)
{
    Click<QPushButton>(dlg, ids::IDOK);
}

} // namespace

void CDialogScript::AwaitSideReply(CDialog& dlg)
{
    ProcessEventsUntil([&dlg] { return dlg.result() == QDialog::Accepted; });
}

CDialogScript::Script CDialogScript::Cancel()
{
    return [](CDialog& dlg) { dlg.reject(); };
}

CDialogScript::Script CDialogScript::PlayLocally()
{
    return [](CDialog& dlg) {
        Click<QRadioButton>(dlg, ids::IDC_PLAY_LOCALLY);
        ClickOk(dlg);
    };
}

CDialogScript::Script CDialogScript::PlayNetwork(bool bAcceptor)
{
    return [bAcceptor](CDialog& dlg) {
        Click<QRadioButton>(dlg, ids::IDC_PLAY_NETWORK);
        Click<QRadioButton>(dlg, bAcceptor ? ids::IDC_WAIT_CONNECTION : ids::IDC_CONNECT_OTHER);
        ClickOk(dlg);
    };
}

CDialogScript::Script CDialogScript::ConnectTo(const QString& strAddress, int nPort, bool bByIP)
{
    return [strAddress, nPort, bByIP](CDialog& dlg) {
        Click<QRadioButton>(dlg, bByIP ? ids::IDC_BY_IP_ADDRESS : ids::IDC_BY_HOST_NAME);
        SetText(dlg, ids::IDC_ADDRESS, strAddress);
        SetText(dlg, ids::IDC_PORT, QString::number(nPort));
        ClickOk(dlg);
    };
}

CDialogScript::Script CDialogScript::TypeMove(const QString& strMove)
{
    return [strMove](CDialog& dlg) {
        SetText(dlg, ids::IDC_STEP, strMove);
        ClickOk(dlg);
    };
}

int FreeLoopbackPort()
{
    // Below the range the system hands out to outgoing connections: a port from that range
    // may be taken by a connection of a test running beside this one before this test listens.
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<int> ports(20000, 32767);
    for (int nTry = 0; nTry < 100; ++nTry) {
        const int nPort = ports(generator);
        QTcpServer server;
        if (server.listen(QHostAddress(QStringLiteral("127.0.0.1")), static_cast<quint16>(nPort)))
            return nPort;
    }
    return 0;
}

bool ProcessEventsUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeout.count())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void LetLateEventsArrive()
{
    ProcessEventsUntil([] { return false; }, std::chrono::milliseconds(50));
}

std::string RedFrameBoard(const CChessDoc& doc)
{
    return doc.m_pGame ? RedFrameBoard(*doc.m_pGame) : "-";
}

std::string RedFrameBoard(const CChessGame& game)
{
    std::string strBoard;
    for (int y = 0; y < CChessBoard::kRanks; ++y) {
        for (int x = 0; x < CChessBoard::kFiles; ++x) {
            const int nx = game.m_bNearSideRed ? x : 8 - x;
            const int ny = game.m_bNearSideRed ? y : 9 - y;
            const CChessPiece* pPiece = game.m_pBoard->GetPiece(nx, ny);
            strBoard.push_back(pPiece ? static_cast<char>('a' + pPiece->GetImageIndex()) : '.');
        }
    }
    return strBoard;
}

void DropRed(CChessDoc& doc, int fx, int fy, int tx, int ty)
{
    if (doc.m_pGame && !doc.m_pGame->m_bNearSideRed) {
        fx = 8 - fx;
        fy = 9 - fy;
        tx = 8 - tx;
        ty = 9 - ty;
    }
    doc.PickAt(fx, fy);
    doc.DropAt(tx, ty);
}
