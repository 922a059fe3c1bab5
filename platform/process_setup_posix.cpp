/*
 * Ignores SIGXFSZ for the whole process, so an oversized write returns an error.
 */
#include "platform/process_setup.h"

#include <csignal>

namespace setwright {

void prepareProcess() {
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace setwright
