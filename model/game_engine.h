#pragma once
// The engine the player runs the game with. Its outputs are written for that engine: under the
// names it reads, with the commands it knows, saved where it reads them. Choosing an engine
// implies the game's spelling; without one the program writes its own spelling.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace setwright {

enum class GameEngine {
    Id321,  // the game's own engine, version 3.21
    Yamagi, // Yamagi Quake II
    Q2pro,  // Q2PRO
};

struct GameEngineName {
    GameEngine engine;
    std::string_view key;     // "yamagi": the command line's and the registry's name
    std::string_view caption; // "Yamagi Quake II": as the window and the files name it
};

inline constexpr std::array<GameEngineName, 3> kGameEngines = {{
    {GameEngine::Id321, "id", "id 3.21"},
    {GameEngine::Yamagi, "yamagi", "Yamagi Quake II"},
    {GameEngine::Q2pro, "q2pro", "Q2PRO"},
}};

// The engine game spelling writes for when the player chose none.
inline constexpr GameEngine kDefaultGameEngine = GameEngine::Id321;

// The engine of a key, in any letter case ("Q2PRO", "yamagi"); nothing for another text.
std::optional<GameEngine> gameEngineFromKey(std::string_view key);
std::string_view gameEngineKey(GameEngine engine);
std::string_view gameEngineCaption(GameEngine engine);
// "id, yamagi, q2pro": the keys for a message.
std::string gameEngineKeyList();

} // namespace setwright
