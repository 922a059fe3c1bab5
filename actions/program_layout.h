#pragma once
// The program's host layout: where its Windows parts live on this host (platform/host_paths.h),
// with drive c: of its own made ready, install data included, whenever a path on it is used.
#include "platform/host_paths.h"

#include <filesystem>
#include <string_view>

namespace setwright {

// HostLayout::fromEnvironment() with prepareOwnDriveC set to ensureOwnDriveC.
HostLayout programHostLayout();
// The host path of a Windows path in the program's layout.
std::filesystem::path hostPath(std::string_view windowsPath);

} // namespace setwright
