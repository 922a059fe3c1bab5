/*
 * Ends every alias piece with CR LF, even an empty one.
 */
#include "generators/output_buffers.h"

namespace setwright {

void OutputBuffers::appendAlias(std::string_view piece) {
    alias_.append(piece);
    alias_.append("\r\n");
}

} // namespace setwright
