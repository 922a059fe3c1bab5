#pragma once
// Paths at the meeting point of the window and the file system: the save dialog works with host
// paths as Qt strings, the saving code with Windows-1252 path texts.
#include <QString>
#include <filesystem>
#include <string>

namespace setwright::ui {

// A host path as the save dialog takes it.
QString hostPathText(const std::filesystem::path& path);

// The path the player chose in the save dialog as the Windows-1252 text the saving code takes.
// A path that Windows-1252 cannot spell is refused with "Cannot create file <path>": writing it
// with '?' in place of the missing characters would write some other file.
std::string savePathArgument(const QString& chosenPath);

} // namespace setwright::ui
