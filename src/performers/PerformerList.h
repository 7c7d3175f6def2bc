#pragma once
// The process-wide ensemble: the performers of the production, the selection
// and the playback state.

class PerformerListSingleton
{
public:
    // The list, created on first use.
    static PerformerListSingleton* GetInstance();
    static void DestroyInstance();

    // Milliseconds per beat of the current set during playback; delayed count
    // events wait their delay times this value.
    void SetBeatInterval(long long milliseconds) { _beatInterval = milliseconds; }
    long long GetBeatInterval() const { return _beatInterval; }

private:
    PerformerListSingleton() = default;
    PerformerListSingleton(const PerformerListSingleton&) = delete;
    PerformerListSingleton& operator=(const PerformerListSingleton&) = delete;

    long long _beatInterval = 0;

    static PerformerListSingleton* _instance;
};
