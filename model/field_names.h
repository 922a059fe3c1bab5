#pragma once
// The main window's fields that code reads for a purpose, named by that purpose. The control names
// themselves stay what they are (the layout tables, the saved state and the command line's
// "--set NAME=..." use them); code that wants the game folder writes field::gameFolder.
#include <string_view>

namespace setwright::field {

// The 3dfx page (the 3dfx block's SST_ and FX_ lines).
inline constexpr std::string_view graphicsClock = "ComboBox1";
inline constexpr std::string_view fastPciRead = "ComboBox2";
inline constexpr std::string_view fastMemory = "ComboBox3";
inline constexpr std::string_view swapWaitsOnVsync = "ComboBox4";
inline constexpr std::string_view video24Bpp = "ComboBox5";
inline constexpr std::string_view screenRefresh = "ComboBox6";
inline constexpr std::string_view noGlideSplash = "ComboBox8";
inline constexpr std::string_view swapInterval = "ComboBox9";

// The gamma box and the colour whose gamma it sets.
inline constexpr std::string_view gamma = "ComboBox7";
inline constexpr std::string_view gammaRed = "RadioButton1";
inline constexpr std::string_view gammaGreen = "RadioButton2";
inline constexpr std::string_view gammaBlue = "RadioButton3";

// The console page (the console block's SET lines).
inline constexpr std::string_view crosshair = "ComboBox10";
inline constexpr std::string_view fieldOfView = "ComboBox11";
inline constexpr std::string_view flashBlend = "ComboBox12";
inline constexpr std::string_view polyBlend = "ComboBox13";
inline constexpr std::string_view playerMip = "ComboBox14";
inline constexpr std::string_view skyMip = "ComboBox15";
inline constexpr std::string_view textureMode = "ComboBox16";
inline constexpr std::string_view zTrick = "ComboBox17";
inline constexpr std::string_view mouseFilter = "ComboBox18";
inline constexpr std::string_view freeLook = "ComboBox19";
inline constexpr std::string_view pictureMip = "ComboBox21";
inline constexpr std::string_view mousePitch = "ComboBox22";
inline constexpr std::string_view mouseYaw = "ComboBox23";
inline constexpr std::string_view noTarget = "ComboBox24";
inline constexpr std::string_view consoleSpeed = "ComboBox25";
inline constexpr std::string_view showTurtle = "ComboBox26";
inline constexpr std::string_view sensitivity = "ComboBox27";
inline constexpr std::string_view waterWarp = "ComboBox28";
inline constexpr std::string_view saturateLighting = "ComboBox29";
inline constexpr std::string_view maxFramesPerSecond = "ComboBox30";
inline constexpr std::string_view allowDownload = "ComboBox31";
inline constexpr std::string_view dynamicLights = "ComboBox32";
// Whether the console block is written in the game's spelling.
inline constexpr std::string_view gameSpelling = "CheckBox21";

// The startup page (the shortcuts' command lines).
inline constexpr std::string_view waveSoundOnly = "CheckBox5";
inline constexpr std::string_view fullScreen = "CheckBox4";
inline constexpr std::string_view softwareMode = "ComboBox33";
inline constexpr std::string_view openGlMode = "ComboBox34";
inline constexpr std::string_view dedicatedServer = "ComboBox35";
inline constexpr std::string_view deathmatch = "ComboBox36";
inline constexpr std::string_view cdFolder = "Edit4";
inline constexpr std::string_view gameFolder = "Edit5"; // also where files are saved and opened
// The program the startup shortcuts start (empty: the default one of the host).
inline constexpr std::string_view gameProgram = "Edit14";
inline constexpr std::string_view maxClients = "Edit6";
inline constexpr std::string_view timeLimit = "Edit7";
inline constexpr std::string_view fragLimit = "Edit8";
inline constexpr std::string_view gameMap = "gamemap";
inline constexpr std::string_view hostName = "edit9";
inline constexpr std::string_view teamPlay = "ComboBox20";
// The deathmatch flags' tick boxes.
inline constexpr std::string_view fallingDamage = "CheckBox6";
inline constexpr std::string_view weaponsStay = "CheckBox7";
inline constexpr std::string_view instantPowerUps = "CheckBox8";
inline constexpr std::string_view allowPowerUps = "CheckBox9";
inline constexpr std::string_view allowHealth = "CheckBox10";
inline constexpr std::string_view allowArmour = "CheckBox11";
inline constexpr std::string_view spawnFarthest = "CheckBox12";
inline constexpr std::string_view sameMap = "CheckBox13";
inline constexpr std::string_view forceRespawn = "CheckBox14";
inline constexpr std::string_view allowExit = "CheckBox16";
inline constexpr std::string_view infiniteAmmunition = "CheckBox17";

} // namespace setwright::field
