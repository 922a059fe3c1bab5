// Saves over the file named by its first argument without end, the two contents in turn, and sets
// the event named by its second argument once the first save is done: the process that the kill
// loop of replace_file_windows_test ends at random moments.
#include "save_forever.h"

#include "platform/replace_file.h"

#include <windows.h>

int wmain(int argc, wchar_t** argv) {
    if (argc != 3)
        return 2;
    const std::filesystem::path target = argv[1];
    HANDLE started = OpenEventW(EVENT_MODIFY_STATE, FALSE, argv[2]);
    for (unsigned saves = 1;; ++saves) {
        setwright::replaceFile(target, setwright::test::saveForeverContent(saves));
        if (saves == 1 && started != nullptr)
            SetEvent(started);
    }
}
