// The program's start: the application title, the main window (it builds the output window and
// the custom-alias window when first needed) and the event loop until the main window is closed.
#include "actions/app/program_layout.h"
#include "actions/app/program_services.h"
#include "actions/stored_state.h"
#include "model/gamma_store.h"
#include "platform/process_setup.h"
#include "platform/system_fonts.h"
#include "ui/app_start.h"
#include "ui/command_line_help.h"
#include "ui/main_window.h"
#include "ui/program_icon.h"
#include "ui/qt_dialogs.h"
#include "ui/screenshots.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>

namespace {

struct Arguments {
    const char* screenshotFolder = nullptr;
    int screenshotDpi = 120; // --dpi N: look at the layout on a screen of another resolution
    bool quitAfterFirstPaint = false;
    bool help = false;
};

Arguments readArguments(int argc, char** argv) {
    Arguments args;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc)
            args.screenshotFolder = argv[++i];
        else if (std::strcmp(argv[i], "--dpi") == 0 && i + 1 < argc)
            args.screenshotDpi = std::clamp(std::atoi(argv[++i]), 48, 480);
        else if (std::strcmp(argv[i], "--quit-after-first-paint") == 0)
            args.quitAfterFirstPaint = true;
        else if (std::strcmp(argv[i], "--help") == 0)
            args.help = true;
    }
    return args;
}

int takeScreenshots(int argc, char** argv, const char* folder, int dpi) {
    // In a home of its own, so the player's stored state, desktop and files stay untouched; on an
    // offscreen screen of 120 pixels per inch, the resolution the windows are laid out for.
    QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "setwright: cannot make a temporary folder\n");
        return 1;
    }
    qputenv("SETWRIGHT_HOME", home.filePath(QStringLiteral("home")).toLocal8Bit());
    QFile screen(home.filePath(QStringLiteral("screen.json")));
    if (!screen.open(QIODevice::WriteOnly) ||
        screen.write(QStringLiteral(R"({"screens": [{"name": "screenshot", "x": 0, "y": 0,)"
                                    R"( "width": 1600, "height": 1200, "logicalDpi": %1,)"
                                    R"( "logicalBaseDpi": %1, "dpr": 1}]})")
                         .arg(dpi)
                         .toUtf8()) < 0) {
        std::fprintf(stderr, "setwright: cannot write %s\n", qPrintable(screen.fileName()));
        return 1;
    }
    screen.close();
    // The platform string is split at colons, which a path with a drive letter holds: the screen's
    // file is named relative to the temporary folder, made current only while Qt reads it.
    const QString target = QFileInfo(QString::fromLocal8Bit(folder)).absoluteFilePath();
    const QString previousFolder = QDir::currentPath();
    if (!QDir::setCurrent(home.path())) {
        std::fprintf(stderr, "setwright: cannot enter %s\n", qPrintable(home.path()));
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=screen.json");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("WINEPREFIX");
    // Qt's offscreen platform on Windows reads its fonts from one folder, by default one of Qt's
    // own that an installed program has not: without the system's, every letter is a box.
    if (const auto fonts = setwright::systemFontsFolder();
        fonts && qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR"))
        qputenv("QT_QPA_FONTDIR", QString::fromStdWString(fonts->wstring()).toLocal8Bit());
    setwright::ui::SetwrightApplication app(argc, argv);
    QDir::setCurrent(previousFolder);
    try {
        // The environment is read once the temporary home is set.
        setwright::ProgramServices services(setwright::programHostLayout());
        for (const QString& file : setwright::ui::renderScreenshots(target, services))
            std::printf("%s\n", qPrintable(file));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "setwright: %s\n", e.what());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    using namespace setwright::ui;
    setwright::prepareProcess();
    const Arguments args = readArguments(argc, argv);
    if (args.help) { // before any window system is reached: works without a display
        const std::string_view text = setwright::ui::commandLineHelp();
        std::fwrite(text.data(), 1, text.size(), stdout);
        return 0;
    }
    if (args.screenshotFolder)
        return takeScreenshots(argc, argv, args.screenshotFolder, args.screenshotDpi);

    SetwrightApplication app(argc, argv);
    app.setWindowIcon(programIcon());
    QtDialogs dialogs;
    setwright::GammaStore gamma; // lives until the program ends
    // The environment is read here, once: the windows are handed what they work with.
    setwright::ProgramServices services(setwright::programHostLayout());
    setwright::StoredState stored(*services.registry); // what this run keeps on the registry

    // Runs FormCreate; builds the output and custom-alias windows when first needed.
    TForm1 form1(dialogs, gamma, services, stored);

    quitWhenClosed(form1);
    if (args.quitAfterFirstPaint)
        quitAfterFirstPaint(form1);
    centreOnScreen(form1);
    form1.show();
    return app.exec();
}
