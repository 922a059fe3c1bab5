/*
 * Keeps the program's settings as registry strings on two levels: readString and writeString use
 * the section below the program key, the game choices use the program key itself. Both kinds of
 * read meet in readStringOf, and the game choices are written through setProgramValue. The open_
 * flag guards them all: while it is false, reads give their fallback and writes throw.
 */
#include "actions/settings_store.h"

#include "model/app_error.h"

namespace setwright {
namespace {

std::string sectionPath() {
    return std::string(programKey) + "\\" + std::string(settingsSection);
}

} // namespace

// Only a pointer to the registry is kept, so the registry has to outlive the store.
SettingsStore::SettingsStore(Registry& registry)
    : registry_(&registry), open_(registry.createKey(programKey)) {}

bool SettingsStore::sectionExists() const {
    return open_ && registry_->keyExists(sectionPath());
}

std::string SettingsStore::readString(std::string_view name, const std::string& fallback) const {
    return readStringOf(sectionPath(), name, fallback);
}

std::string SettingsStore::readStringOf(const std::string& key, std::string_view name,
                                        const std::string& fallback) const {
    if (!open_)
        return fallback;
    std::optional<RegistryValue> value = registry_->readValue(key, name);
    if (!value)
        return fallback;
    // A missing value gives the fallback, but one that is there with an unsuitable type throws, so
    // it is not mistaken for an unset one.
    std::optional<std::string> text = stringValueText(*value);
    if (!text)
        throw AppError("Invalid data type for '" + std::string(name) + "'");
    return *text;
}

void SettingsStore::writeString(std::string_view name, std::string_view text) {
    // open_ is tested first, so a closed store does not create the section, whose presence has a
    // meaning of its own.
    if (!open_ || !registry_->createKey(sectionPath()))
        throw AppError("Failed to create key " + std::string(settingsSection));
    if (!registry_->setStringValue(sectionPath(), name, text))
        throw AppError("Failed to set data for '" + std::string(name) + "'");
}

bool SettingsStore::gameSpelling() const {
    return readStringOf(std::string(programKey), gameSpellingValueName, "") == "1";
}

void SettingsStore::setGameSpelling(bool on) {
    setProgramValue(gameSpellingValueName, on ? "1" : "0");
}

std::optional<GameEngine> SettingsStore::gameEngine() const {
    return gameEngineFromKey(readStringOf(std::string(programKey), gameEngineValueName, ""));
}

void SettingsStore::setGameEngine(GameEngine engine) {
    setProgramValue(gameEngineValueName, gameEngineKey(engine));
}

std::string SettingsStore::gameProgram() const {
    return readStringOf(std::string(programKey), gameProgramValueName, "");
}

void SettingsStore::setGameProgram(std::string_view program) {
    setProgramValue(gameProgramValueName, program);
}

void SettingsStore::setProgramValue(std::string_view name, std::string_view text) {
    // Writes to the program key without calling createKey for the section, so saving a game choice
    // does not make sectionExists true.
    if (!open_ || !registry_->setStringValue(programKey, name, text))
        throw AppError("Failed to set data for '" + std::string(name) + "'");
}

} // namespace setwright
