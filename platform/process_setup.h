#pragma once
// What every program of the project sets up about its own process before it touches a file.

namespace setwright {

// A file-size limit (ulimit -f) would otherwise end the process with SIGXFSZ in the middle of a
// write, leaving a temporary file behind; ignored, the write fails and is reported
// ("Stream write error") like a full disk. Call once at start-up.
void prepareProcess();

} // namespace setwright
