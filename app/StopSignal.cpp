#include "StopSignal.h"

#include <csignal>

namespace host {

namespace {

volatile std::sig_atomic_t g_signal = 0;

extern "C" void NoteSignal(int signal) {
    g_signal = signal;
}

}  // namespace

void StopSignal::Install() {
    std::signal(SIGINT, NoteSignal);
    std::signal(SIGTERM, NoteSignal);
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
