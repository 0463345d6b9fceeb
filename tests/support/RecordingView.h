#pragma once

#include "session/DocumentView.h"
#include "session/RecordListener.h"
#include "tests/support/RecordingBoardView.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The view as the document sees it, and a listener to its record: remembers what it was asked,
// in order.
class CRecordingView final : public CRecordingBoard<IDocumentView>, public IRecordListener
{
public:
    void SwitchClocks(int nNearSideToMove) override
    {
        m_switches.push_back(nNearSideToMove);
        m_nRunningClock = nNearSideToMove;
        Log("switch");
    }
    void ResetClocks() override
    {
        ++m_nResets;
        m_nRunningClock = -1;
        Log("reset");
    }
    ClockCounts GetClockCounts() const override { return m_clockCounts; }
    void SetClockCounts(const ClockCounts& counts) override
    {
        m_clockCounts = counts;
        Log("set clocks");
    }
    void OnUpdate() override { Log("update"); }
    void SetMessageText(std::string_view text) override { m_messages.emplace_back(text); }
    void ShowHint(const std::optional<MoveCoords>& redFrame) override
    {
        m_hints.push_back(redFrame);
    }
    void OnMovesTakenBack(std::span<const NotatedMove> taken) override
    {
        m_takenBack.assign(taken.begin(), taken.end());
    }
    void OnShownMoveChanged() override { ++m_nShownChanges; }
    void OnRecordChanged() override
    {
        ++m_nRecordChanges;
        if (m_onRecordChanged)
            m_onRecordChanged();
    }

    // Forgets everything recorded so far.
    void Clear()
    {
        m_invalidated.clear();
        m_switches.clear();
        m_nResets = 0;
        m_messages.clear();
        m_nRecordChanges = 0;
    }

    std::vector<int> m_switches; // every clock switch, the near side's turn as 1
    int m_nResets = 0;
    int m_nRunningClock = -1; // 1 near, 0 far, -1 both stopped
    std::vector<std::string> m_messages; // every status-bar text asked for, "" for idle
    // Every suggested move shown, none for one taken away.
    std::vector<std::optional<MoveCoords>> m_hints;
    int m_nRecordChanges = 0;
    ClockCounts m_clockCounts; // what the clocks show; tests move them on as time passes
    std::vector<NotatedMove> m_takenBack; // told at the last takeback
    int m_nShownChanges = 0;
    std::function<void()> m_onRecordChanged; // runs at each record change, when set
    // When set, "switch", "reset" and "update" are written here too, in order with whatever
    // else the test writes there.
    std::vector<std::string>* m_pLog = nullptr;

private:
    void Log(const char* szCall)
    {
        if (m_pLog)
            m_pLog->push_back(szCall);
    }
};
