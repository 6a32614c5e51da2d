#pragma once

// Codes of the script HTTP client: request kinds, why a request stopped, and its errors.
namespace EnumHTTP {

enum HttpMethod {
    httpGet = 0,
    httpPost = 1,
    httpHead = 2,
    httpDelete = 3,
};

enum StopReason {
    stopNone = 100,
    stopFinished = 101,
    stopCanceled = 102,
    stopPaused = 103,
    stopTimeOut = 104,
    stopMaxRedirections = 105,
    stopResumeRestart = 106,
    stopResumeRefused = 107,
};

enum HttpError {
    errNone = 0,
    errCreateDir = 20,
    errCreateFile = 21,
    errInvalidUrl = 22,
    errAlreadyDownloading = 23,
    errInvalidFileSize = 24,
    errResumeFileMissing = 25,
    errResumeFailed = 26,
    errAppendFailed = 27,
    errMaxRedirections = 28,
    errTimeOut = 29,
    errConnectionRefused = 30,
    errHostNotFound = 31,
    errAccessDenied = 32,
    errContentNotFound = 33,
    errConnection = 34,
};

} // namespace EnumHTTP
