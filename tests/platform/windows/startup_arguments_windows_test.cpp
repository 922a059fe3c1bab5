// The shortcuts' command lines read back by Windows itself: CommandLineToArgvW gives back each
// argument the engine must receive, quotes of a value with blanks included.
#include "generators/generators.h"
#include "model/option_values.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>
// windows.h first: shellapi.h needs its types.
#include <shellapi.h>

namespace setwright {
namespace {

std::vector<std::string> argvOf(const std::string& arguments) {
    const std::wstring line = L"quake2.exe " + std::wstring(arguments.begin(), arguments.end());
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(line.c_str(), &argc);
    std::vector<std::string> out;
    if (argv == nullptr)
        return out;
    for (int i = 1; i < argc; ++i) {
        const std::wstring word(argv[i]);
        std::string narrow;
        for (wchar_t c : word)
            narrow.push_back(static_cast<char>(c)); // the test's texts are ASCII
        out.push_back(narrow);
    }
    LocalFree(argv);
    return out;
}

TEST(StartupArgumentsWindows, CommandLineToArgvWGivesBackTheEngineArguments) {
    OptionValues options;
    options.setText("ComboBox35", "1");
    options.setText("ComboBox36", "1");
    options.setText("Edit4", "e:\\Quake 2\\");
    options.setText("Edit5", "c:\\Quake 2");
    options.setText("gamemap", "my map");
    options.setText("edit9", "My Q2 Server");
    const std::vector<PlannedShortcut> plan = planStartupShortcuts(options);
    ASSERT_EQ(plan.size(), 2u);
    for (const PlannedShortcut& entry : plan) {
        EXPECT_EQ(argvOf(entry.arguments), entry.engineArguments) << entry.arguments;
    }
    const std::vector<std::string> listen = argvOf(plan[1].arguments);
    ASSERT_FALSE(listen.empty());
    EXPECT_EQ(listen.back(), "\"My Q2 Server\"");
}

} // namespace
} // namespace setwright
