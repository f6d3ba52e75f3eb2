#include "StopSignal.h"

#include <csignal>

#include <signal.h>

namespace host {

namespace {

volatile std::sig_atomic_t g_signal = 0;

extern "C" void NoteSignal(int signal) {
    g_signal = signal;
}

void SetBlocked(int how) {
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    sigprocmask(how, &stops, nullptr);
}

}  // namespace

void StopSignal::Install() {
    std::signal(SIGINT, NoteSignal);
    std::signal(SIGTERM, NoteSignal);
    Resume();
}

void StopSignal::Defer() {
    SetBlocked(SIG_BLOCK);
}

void StopSignal::Resume() {
    SetBlocked(SIG_UNBLOCK);
}

bool StopSignal::Requested() {
    return g_signal != 0;
}

int StopSignal::ExitStatus() {
    return g_signal == 0 ? 0 : 128 + g_signal;
}

void StopSignal::Raise(int signal) {
    g_signal = signal;
}

void StopSignal::Clear() {
    g_signal = 0;
}

}  // namespace host
