// The library setwright_art is the Qt resources that qt_add_resources compiles in beside this
// file; CMake asks a static library for one source of its own, and this is it.
