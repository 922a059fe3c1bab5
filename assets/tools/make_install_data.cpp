// Draws the program's data files and writes them, together with a C++ source that carries their
// bytes into the program. Usage: make_install_data OUTPUT_FOLDER
#include "assets/art/install_art.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

using setwright::Bytes;
namespace fs = std::filesystem;

// A file that cannot be opened leaves the stream failed, and writing to it keeps it so; the one
// test after the write therefore covers both cases. The exception ends up in main's handler, which
// turns it into a message and status 1.
void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

std::string asString(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

// Builds the text of one array definition, twenty values to a line, with a trailing comma that C++
// allows. The bytes 0 and 255 under the name kClip give "constexpr unsigned char kClip[] = {", a
// line with "0, 255," and the closing "};".
std::string byteArray(const std::string& name, const Bytes& bytes) {
    std::ostringstream s;
    s << "constexpr unsigned char " << name << "[] = {";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i % 20 == 0)
            s << "\n   ";
        // The cast makes the stream print a number; a character type would go out as the raw
        // character.
        s << ' ' << static_cast<unsigned>(bytes[i]) << ',';
    }
    s << "\n};\n";
    return s.str();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_install_data OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        const fs::path folder = argv[1];
        fs::create_directories(folder);
        const Bytes clip = setwright::writeAvi(setwright::art::makeClip());
        const Bytes shortcutIcon = setwright::art::makeIcon(setwright::art::IconStyle::Shortcut);
        // This icon is only written as a file; the clip and the shortcut icon also go into the
        // generated source.
        const Bytes programIcon = setwright::art::makeIcon(setwright::art::IconStyle::Program);
        writeFile(folder / "Q2SKULL.avi", asString(clip));
        writeFile(folder / "q2ico.ico", asString(shortcutIcon));
        writeFile(folder / "setwright.ico", asString(programIcon));

        // The array names given to byteArray have to match those in the kFiles text, or the
        // generated source does not compile. The file names there repeat the ones written above,
        // so a renamed file must be changed in both places.
        std::ostringstream source;
        source << "// Made by assets/tools/make_install_data; rebuilt with the program.\n"
                  "#include \"actions/install_data.h\"\n\n"
                  "namespace setwright {\n\nnamespace {\n\n"
               << byteArray("kClip", clip) << '\n'
               << byteArray("kShortcutIcon", shortcutIcon) << '\n'
               << "constexpr InstallDataFile kFiles[] = {\n"
                  "    {\"Q2SKULL.avi\", kClip},\n"
                  "    {\"q2ico.ico\", kShortcutIcon},\n"
                  "};\n\n"
                  "} // namespace\n\n"
                  "std::span<const InstallDataFile> installDataFiles() { return kFiles; }\n\n"
                  "} // namespace setwright\n";
        // Written last, so a failure in any step above means no new source is produced.
        writeFile(folder / "install_data_files.cpp", source.str());
    } catch (const std::exception& e) {
        std::cerr << "make_install_data: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
