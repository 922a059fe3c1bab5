// Closes a window as a player closes it, by its title, once it is shown: for the zip check, the
// first start's question ("Install location"), which closing answers with the offered folder.
// Usage: close_window TITLE SECONDS. Exit 0 once the close is sent, 1 when no such window showed.
#include <cwchar>
#include <windows.h>

int wmain(int argc, wchar_t** argv) {
    if (argc != 3)
        return 2;
    const long seconds = std::wcstol(argv[2], nullptr, 10);
    for (long tenth = 0; tenth < seconds * 10; ++tenth) {
        if (HWND window = FindWindowW(nullptr, argv[1]); window && IsWindowVisible(window)) {
            Sleep(500); // the box takes its input once it is up
            PostMessageW(window, WM_CLOSE, 0, 0);
            return 0;
        }
        Sleep(100);
    }
    return 1;
}
