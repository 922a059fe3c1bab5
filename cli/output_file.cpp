#include "cli/output_file.h"

#include "model/app_error.h"

#include <fstream>

namespace setwright::cli {

void writeOutputFile(const std::string& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        throw AppError("Cannot create file " + path);
    }
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        throw AppError("Stream write error");
    }
}

} // namespace setwright::cli
