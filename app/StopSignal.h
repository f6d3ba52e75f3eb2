#pragma once

namespace host {

// SIGINT and SIGTERM ask every mode of the host to stop after the frame it is in: the handler
// only notes the signal (async-signal-safe); the loops look at it between frames.
class StopSignal {
public:
    // Also takes a stop an earlier process of the session deferred across its exec.
    static void Install();
    // Holds SIGINT and SIGTERM back, pending, until Resume or the next process's Install: a
    // process about to replace itself would otherwise lose a stop sent in between.
    static void Defer();
    static void Resume();
    static bool Requested();
    // The status a stopped host exits with: 128 + the signal's number (130, 143).
    static int ExitStatus();
    // Notes `signal` as the handler does (tests stand in for the signal with it).
    static void Raise(int signal);
    static void Clear();
};

}  // namespace host
