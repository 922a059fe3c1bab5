// Compiled only for the precompiled header CMake puts in front of it (see
// precompiled_headers.cmake); it has no code of its own.
