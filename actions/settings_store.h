#pragma once
// The program's settings in the registry: the program key "tobrix" under HKEY_CURRENT_USER and its
// settings section "tobrix" holding the string values "filename" (clip path) and "fileico" (icon
// path). The "Game spelling" choice and the game program are values of the program key itself
// ("GameSpelling", "GameEngine", "GameProgram"): the
// settings section's presence means a completed first start, so nothing else may create it.
#include "model/game_engine.h"
#include "platform/registry.h"

#include <optional>
#include <string>
#include <string_view>

namespace setwright {

inline constexpr std::string_view programKey = "tobrix";
inline constexpr std::string_view settingsSection = "tobrix";
inline constexpr std::string_view clipValueName = "filename";
inline constexpr std::string_view iconValueName = "fileico";
inline constexpr std::string_view gameSpellingValueName = "GameSpelling";
inline constexpr std::string_view gameEngineValueName = "GameEngine";
inline constexpr std::string_view gameProgramValueName = "GameProgram";

class SettingsStore {
public:
    // Opens the program key, creating it when missing. Reports nothing when that fails: the store
    // then holds no key, reads give their defaults and writes fail. (A registry file that cannot be
    // read still throws its AppError.)
    explicit SettingsStore(Registry& registry);

    // Whether the settings section exists below the program key.
    bool sectionExists() const;
    // The value's text, or fallback when the section or value is missing. Size zero reads as "";
    // the text ends at its first zero byte. A value of another type than REG_SZ / REG_EXPAND_SZ
    // that holds data throws AppError "Invalid data type for '<name>'".
    std::string readString(std::string_view name, const std::string& fallback) const;
    // Creates the section when missing ("Failed to create key tobrix"), then sets a REG_SZ value
    // ("Failed to set data for '<name>'").
    void writeString(std::string_view name, std::string_view text);
    // The "Game spelling" choice: on when the program key's value "GameSpelling" is "1"; off
    // when it is missing or holds any other text. Another type than REG_SZ / REG_EXPAND_SZ
    // throws as readString does.
    bool gameSpelling() const;
    // Sets "GameSpelling" to "1" or "0" (AppError "Failed to set data for 'GameSpelling'").
    void setGameSpelling(bool on);
    // The engine the outputs are written for: the value "GameEngine" holds its key ("id",
    // "yamagi", "q2pro", in any letter case); nothing when missing or any other text. Other types
    // throw as readString does.
    std::optional<GameEngine> gameEngine() const;
    // Sets "GameEngine" to the engine's key (AppError "Failed to set data for 'GameEngine'").
    void setGameEngine(GameEngine engine);
    // The program that starts the game on this computer, as the player named it (a command found
    // in PATH or a full path); "" when none is named. A value of the program key, like
    // "GameSpelling"; other types throw as readString does.
    std::string gameProgram() const;
    // Sets "GameProgram" (AppError "Failed to set data for 'GameProgram'").
    void setGameProgram(std::string_view program);
    // Lets go of the key; later reads give defaults and writes fail as above.
    void close() { open_ = false; }
    bool holdsKey() const { return open_; }

private:
    std::string readStringOf(const std::string& key, std::string_view name,
                             const std::string& fallback) const;
    void setProgramValue(std::string_view name, std::string_view text);

    Registry* registry_;
    bool open_ = false;
};

} // namespace setwright
