/*
 * Each lookup scans kGameEngines from the front, by enum value or by key, so a row added to that
 * table reaches the lookups and the key list unchanged.
 */
#include "model/game_engine.h"

#include "model/ascii_text.h"

namespace setwright {

namespace {

const GameEngineName& nameOf(GameEngine engine) {
    for (const GameEngineName& name : kGameEngines)
        if (name.engine == engine)
            return name;
    // Reached only by a value without a row in the table, which then reads as the first row, "id".
    return kGameEngines.front();
}

} // namespace

std::optional<GameEngine> gameEngineFromKey(std::string_view key) {
    for (const GameEngineName& name : kGameEngines)
        if (sameAsciiNoCase(key, name.key))
            return name.engine;
    return std::nullopt;
}

std::string_view gameEngineKey(GameEngine engine) {
    return nameOf(engine).key;
}

std::string_view gameEngineCaption(GameEngine engine) {
    return nameOf(engine).caption;
}

std::string gameEngineKeyList() {
    std::string list;
    for (const GameEngineName& name : kGameEngines) {
        if (!list.empty())
            list += ", ";
        list += name.key;
    }
    return list;
}

} // namespace setwright
