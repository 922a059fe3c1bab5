#include "platform/process_setup.h"

namespace setwright {

// Windows has no file-size signal: a write past a limit fails and is reported like a full disk.
void prepareProcess() {}

} // namespace setwright
