#pragma once

// Outcome of a computation run (first argument of ApFileHashThread::hashState).
enum HashThreadState {
    HashOpenFailed = 0,
    HashComputed = 1,
    HashReadIncomplete = 2,
};

// Outcome of a verification run (ApFileVerifyThread::verifyState).
enum VerifyThreadState {
    VerifyOpenFailed = 0,
    VerifyPassed = 1,
    VerifyMismatch = 2,
    VerifyReadIncomplete = 3,
};
