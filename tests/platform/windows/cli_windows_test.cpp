// setwright-cli.exe as Windows starts it: a UTF-16 command line and standard handles that are
// plain files, read back byte for byte.
#include "cli/cli_app.h"
#include "win_test_support.h"

#include <cstring>
#include <gtest/gtest.h>
#include <sstream>

namespace setwright {
namespace {

namespace fs = std::filesystem;
using test::readBytes;

struct CliRun {
    DWORD status = 0;
    std::string out;
    std::string err;
};

// setwright-cli.exe, found from this test program's own place.
fs::path cliProgram() {
    std::wstring self(MAX_PATH, L'\0');
    self.resize(GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
    return (fs::path(self).parent_path() / SETWRIGHT_CLI_FROM_TESTS).lexically_normal();
}

class CliWindowsTest : public test::ScratchFolder {
protected:
    // Starts the program with the given command line (after its name) and waits for it.
    CliRun run(const std::wstring& arguments) {
        const fs::path outFile = folder() / "out.bin";
        const fs::path errFile = folder() / "err.bin";
        SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        HANDLE out = CreateFileW(outFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                                 CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        HANDLE err = CreateFileW(errFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                                 CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        startup.hStdOutput = out;
        startup.hStdError = err;
        std::wstring commandLine = L"\"" + cliProgram().wstring() + L"\" " + arguments;
        PROCESS_INFORMATION process{};
        CliRun result;
        if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                           folder().c_str(), &startup, &process)) {
            WaitForSingleObject(process.hProcess, INFINITE);
            GetExitCodeProcess(process.hProcess, &result.status);
            CloseHandle(process.hThread);
            CloseHandle(process.hProcess);
        } else {
            ADD_FAILURE() << "cannot start " << cliProgram().string();
        }
        CloseHandle(out);
        CloseHandle(err);
        result.out = readBytes(outFile);
        result.err = readBytes(errFile);
        return result;
    }

    static std::string inProcess(const std::vector<std::string>& args) {
        std::ostringstream out;
        std::ostringstream err;
        cli::runCli(args, out, err, '.');
        return out.str();
    }
};

TEST_F(CliWindowsTest, OutputsAreWrittenInBinaryWithTheirOwnLineEnds) {
    for (const char* command : {"3dfx", "console", "alias", "startup"}) {
        SCOPED_TRACE(command);
        const CliRun r = run(std::wstring(command, command + std::strlen(command)));
        EXPECT_EQ(r.status, 0u);
        EXPECT_EQ(r.out, inProcess({command}));
        EXPECT_EQ(r.out.find("\r\r\n"), std::string::npos);
    }
}

TEST_F(CliWindowsTest, ArgumentsArriveAsWindows1252) {
    const CliRun r = run(L"--set \"caf\u00E9 \u20AC=1\" 3dfx");
    EXPECT_EQ(r.status, static_cast<DWORD>(cli::kExitUsage));
    EXPECT_EQ(r.err, "setwright-cli: unknown field 'caf\xE9 \x80'\n"
                     "Try 'setwright-cli --help' for more information.\n");
}

// What Windows-1252 cannot hold becomes "?", as in the window.
TEST_F(CliWindowsTest, ACharacterWindows1252CannotHoldBecomesAQuestionMark) {
    const CliRun r = run(L"--set \"\u4E2Dx=1\" 3dfx");
    EXPECT_EQ(r.status, static_cast<DWORD>(cli::kExitUsage));
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "setwright-cli: unknown field '?x'\n"
                     "Try 'setwright-cli --help' for more information.\n");
}

// A host file named with -o keeps every character of its name.
TEST_F(CliWindowsTest, AnOutputFileNameLosesNothing) {
    const CliRun r = run(L"3dfx -o \"\u4E2D \u00E9.bat\"");
    EXPECT_EQ(r.status, 0u);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(readBytes(folder() / L"\u4E2D \u00E9.bat"), inProcess({"3dfx"}));
}

// An absolute drive path, too: -o and --import take the name as typed, every character kept.
TEST_F(CliWindowsTest, AnAbsoluteDrivePathLosesNothing) {
    const fs::path output = folder() / L"\u0412\u044B\u0432\u043E\u0434.cfg";
    ASSERT_TRUE(output.is_absolute());
    const CliRun saved = run(L"console -o \"" + output.wstring() + L"\"");
    EXPECT_EQ(saved.status, 0u) << saved.err;
    EXPECT_EQ(readBytes(output), inProcess({"console"}));

    const fs::path folderBeyond1252 = folder() / L"\u0418\u0432\u0430\u043D";
    ASSERT_TRUE(fs::create_directory(folderBeyond1252));
    test::writeBytes(folderBeyond1252 / L"in.cfg", "SET Fov 100\r\n");
    const CliRun imported =
        run(L"--import \"" + (folderBeyond1252 / L"in.cfg").wstring() + L"\" console");
    EXPECT_EQ(imported.status, 0u) << imported.err;
    EXPECT_NE(imported.out.find("SET Fov 100\r\n"), std::string::npos) << imported.out;
}

// Names Windows keeps for devices, or with characters no name holds, are refused with a reason
// and create nothing, as the stand-in of other hosts refuses them.
TEST_F(CliWindowsTest, NamesWindowsRefusesAreRefusedWithAReason) {
    for (const wchar_t* name : {L"con", L"nul", L"aux.cfg", L"com1.cfg", L"x.cfg:stream"}) {
        SCOPED_TRACE(fs::path(name).string());
        const CliRun r = run(L"console -o \"" + (folder() / name).wstring() + L"\"");
        EXPECT_EQ(r.status, static_cast<DWORD>(cli::kExitFailedCheck));
        EXPECT_NE(r.err.find("Cannot create file "), std::string::npos) << r.err;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder()), fs::directory_iterator()), 2)
        << "only the captured outputs";
}

} // namespace
} // namespace setwright
