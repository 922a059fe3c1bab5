/*
 * Tests the REGEDIT4 reader and writer against each other and against literal text. Trees built in
 * code are written and read back, hand-written files are read and searched, and broken files must
 * raise RegeditSyntaxError with the right line number. The last test leaves the text format aside
 * and checks that a key node keeps its order and its lookups through removals. Lookups of keys and
 * values ignore letter case, which many of the checks rely on.
 */
#include "formats/regedit_file.h"
#include "model/ascii_text.h"

#include <gtest/gtest.h>

namespace setwright {
namespace {

using namespace std::string_literals;

// Two tests share this document: one reads its written form back, the other looks for literal
// lines in it. A value changed here may need its expected line changed in the notation test as
// well.
RegistryDocument documentWithEveryType() {
    RegistryDocument document;
    RegistryKeyNode& key = document.create("HKEY_CURRENT_USER\\tobrix\\tobrix");
    key.setValue("filename", {reg_type::string, "c:\\games\\Tobrix\\Q2SKULL.avi"});
    key.setValue("quoted \"name\" \\", {reg_type::string, "say \"hi\"; ok\xE9"});
    key.setValue("empty", {reg_type::string, ""});
    // The empty name is the key's default value, which the file format writes as "@".
    key.setValue("", {reg_type::string, "default"});
    // The "s" suffix keeps the NUL bytes, where a plain literal would end at the first one. Text
    // holding a NUL can't stand between quotes, so this value is expected as hex(1) bytes.
    key.setValue("lines", {reg_type::string, "a\r\nb\0c"s});
    key.setValue("expand", {reg_type::expandString, "%WINDIR%\\x\0"s});
    key.setValue("binary", {reg_type::binary, "\x00\xff\x10"s});
    key.setValue("no bytes", {reg_type::binary, ""});
    // Dword data is kept as its four little-endian bytes: 2a 00 00 80 is written as
    // dword:8000002a.
    key.setValue("number", {reg_type::dword, "\x2a\x00\x00\x80"s});
    // Two bytes don't make a dword, so the writer has to fall back on hex(4):01,02 to keep the
    // data as it is.
    key.setValue("short dword", {reg_type::dword, "\x01\x02"s});
    key.setValue("multi", {reg_type::multiString, "a\0b\0\0"s});
    key.setValue("qword", {reg_type::qword, "\x01\x02\x03\x04\x05\x06\x07\x08"s});
    key.setValue("none", {reg_type::none, "\x01"s});
    key.setValue("odd type", {0x1234, "xyz"});
    // At three characters for each byte, 200 bytes take about 600 columns, which forces the writer
    // to wrap the line.
    key.setValue("long", {reg_type::binary, std::string(200, '\x5a')});
    document.create("HKEY_CURRENT_USER\\Software\\Empty key");
    return document;
}

TEST(RegeditFile, EveryValueTypeSurvivesWritingAndReading) {
    RegistryDocument original = documentWithEveryType();
    std::string text = formatRegedit4(original);
    RegistryDocument reread = parseRegedit4(text);

    const RegistryKeyNode* before = original.find("HKEY_CURRENT_USER\\tobrix\\tobrix");
    const RegistryKeyNode* after = reread.find("HKEY_CURRENT_USER\\tobrix\\tobrix");
    // The assertions on pointers end the test at once, because the lines after them dereference
    // the result.
    ASSERT_NE(after, nullptr);
    ASSERT_EQ(after->values().size(), before->values().size());
    for (const auto& [name, value] : before->values()) {
        const RegistryValue* read = after->findValue(name);
        ASSERT_NE(read, nullptr) << name;
        EXPECT_EQ(*read, value) << name;
    }
    EXPECT_NE(reread.find("HKEY_CURRENT_USER\\Software\\Empty key"), nullptr);
    // Lookups by name don't notice a changed order. Writing the second tree again and comparing
    // the whole text does.
    EXPECT_EQ(formatRegedit4(reread), text);
}

TEST(RegeditFile, WritesTheRegistryEditorsOwnNotation) {
    std::string text = formatRegedit4(documentWithEveryType());
    // Searching backwards from position 0 can match only at the start, so this is a "begins with"
    // check. It also shows that the parent key gets a header of its own though it holds no values.
    EXPECT_EQ(text.rfind("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER]\r\n", 0), 0u);
    // Each expected piece starts and ends with a line break, so it has to match a whole line and
    // not just part of a longer one.
    for (const char* line : {
             "\r\n[HKEY_CURRENT_USER\\tobrix\\tobrix]\r\n",
             "\r\n\"filename\"=\"c:\\\\games\\\\Tobrix\\\\Q2SKULL.avi\"\r\n",
             "\r\n\"quoted \\\"name\\\" \\\\\"=\"say \\\"hi\\\"; ok\xE9\"\r\n",
             "\r\n\"empty\"=\"\"\r\n",
             "\r\n@=\"default\"\r\n",
             "\r\n\"lines\"=hex(1):61,0d,0a,62,00,63\r\n",
             "\r\n\"binary\"=hex:00,ff,10\r\n",
             "\r\n\"no bytes\"=hex:\r\n",
             "\r\n\"number\"=dword:8000002a\r\n",
             "\r\n\"short dword\"=hex(4):01,02\r\n",
             "\r\n\"odd type\"=hex(1234):78,79,7a\r\n",
         })
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // Long data is wrapped with a continuation backslash, no line longer than 80 columns.
    EXPECT_NE(text.find(",\\\r\n  5a,"), std::string::npos);
    // Walks the text line by line. The width leaves out the line break but includes the
    // continuation backslash.
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        EXPECT_LE(end - start, 80u);
        start = end + 2;
    }
}

TEST(RegeditFile, ReadsHandWrittenFiles) {
    // Mixes what a person may type: indentation, comments, bare "\n" beside "\r\n", lower-case
    // roots, blanks around "=", and deletions of a value and of a key set earlier in the same
    // file.
    std::string text = "  REGEDIT4\n"
                       "; a comment\n"
                       "\n"
                       "[hkey_current_user\\Tobrix]\n"
                       "  \"A\" = \"one\"  ; trailing comment\n"
                       "@=\"def\"\n"
                       "\"Bin\"=hex:01,02,\\\n"
                       "; comment inside the continuation\n"
                       "\n"
                       "     03 , 04\n"
                       "\"Num\"=DWORD:1f\n"
                       "\"Gone\"=\"x\"\n"
                       "\"Gone\"=-\n"
                       "[HKEY_CURRENT_USER\\Tobrix\\Sub\\Deeper]\n"
                       "[HKEY_CURRENT_USER\\Old]\r\n"
                       "\"x\"=\"y\"\r\n"
                       "[-HKEY_CURRENT_USER\\Old]\r\n"
                       "[HKEY_CURRENT_USER\\Esc]\n"
                       "\"e\"=\"a\\r\\nb\"\n";
    RegistryDocument document = parseRegedit4(text);
    const RegistryKeyNode* key = document.find("HKEY_CURRENT_USER\\tobrix");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->findValue("a")->data, "one");
    EXPECT_EQ(key->findValue("")->data, "def");
    // The data runs on over a comment line and an empty line after the backslash, and still gives
    // the four bytes 1 to 4.
    EXPECT_EQ(*key->findValue("bin"), (RegistryValue{reg_type::binary, "\x01\x02\x03\x04"}));
    // Fewer than eight digits are accepted and filled with zeros on the left: 1f is 0000001f,
    // stored as 1f 00 00 00.
    EXPECT_EQ(*key->findValue("num"), (RegistryValue{reg_type::dword, "\x1f\0\0\0"s}));
    // The file sets this value and then removes it with "=-", so deletions are applied in file
    // order while reading.
    EXPECT_EQ(key->findValue("Gone"), nullptr);
    EXPECT_NE(document.find("HKEY_CURRENT_USER\\TOBRIX\\sub\\deeper"), nullptr);
    EXPECT_EQ(document.find("HKEY_CURRENT_USER\\Old"), nullptr);
    EXPECT_EQ(document.find("HKEY_CURRENT_USER\\Esc")->findValue("e")->data, "a\r\nb");
}

TEST(RegeditFile, ReportsTheLineThatBreaksTheFormat) {
    struct Case {
        std::string text;
        int line;
    };
    const Case cases[] = {
        {"", 1},
        {"REGEDIT4 \r\n", 1},
        {"Windows Registry Editor Version 5.00\r\n", 1},
        {"REGEDIT4\r\n\"a\"=\"b\"\r\n", 2},              // value before any key
        {"REGEDIT4\r\n[HKEY_CURRENT_USER\\x\r\n", 2},    // no closing bracket
        {"REGEDIT4\r\n[HKCU\\x]\r\n", 2},                // abbreviated root
        {"REGEDIT4\r\n[HKEY_CURRENT_USER\\\\x]\r\n", 2}, // empty part
        {"REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\x] junk\r\n", 3},
        {"REGEDIT4\r\n[HKEY_CURRENT_USER\\x]\r\n\"a\"=\"c:\\games\"\r\n", 3}, // bad escape
        {"REGEDIT4\r\n[HKEY_CURRENT_USER\\x]\r\n\"a\"=\"open\r\n", 3},
        {"REGEDIT4\r\n[HKEY_CURRENT_USER\\x]\r\n\"a\"=\"b\" c\r\n", 3},
        {"REGEDIT4\r\n[HKEY_CURRENT_USER\\x]\r\n\"a\"=dword:123456789\r\n", 3},
        {"REGEDIT4\r\n[HKEY_CURRENT_USER\\x]\r\n\"a\"=dword:\r\n", 3},
        {"REGEDIT4\r\n[HKEY_CURRENT_USER\\x]\r\n\"a\"=hex:1,2x\r\n", 3},
        {"REGEDIT4\r\n[HKEY_CURRENT_USER\\x]\r\n\"a\"=hex:123\r\n", 3},
        {"REGEDIT4\r\n[HKEY_CURRENT_USER\\x]\r\n\"a\"=hex:01,\r\n", 3},
        {"REGEDIT4\r\n[HKEY_CURRENT_USER\\x]\r\n\"a\"=hex(zz):01\r\n", 3},
        {"REGEDIT4\r\n[HKEY_CURRENT_USER\\x]\r\n\"a\"=hex:01,\\\r\n\r\n", 4},
        {"REGEDIT4\r\n[HKEY_CURRENT_USER\\x]\r\n\"a\"=hex:01,\\\r\n  zz\r\n", 4},
        {"REGEDIT4\r\n[HKEY_CURRENT_USER\\x]\r\n\"a\"\r\n", 3},
        {"REGEDIT4\r\n[HKEY_CURRENT_USER\\x]\r\n\"a\"=12\r\n", 3},
        {"REGEDIT4\r\n[HKEY_CURRENT_USER\\x]\r\njunk\r\n", 3},
        {"REGEDIT4\r\n[-HKEY_CURRENT_USER]\r\n", 2},
    };
    for (const Case& c : cases) {
        try {
            // The tree is of no interest here; getting past this call means that the broken text
            // was accepted.
            parseRegedit4(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const RegeditSyntaxError& error) {
            EXPECT_EQ(error.line(), c.line) << c.text << " -> " << error.what();
        }
    }
}

// Reads, writes and reads again; the second reading must give the tree of the first.
void expectRoundTrip(const std::string& text) {
    // Stays outside the try block, because a case that can't be read the first time is a mistake
    // in the case and not a failed round trip.
    RegistryDocument first = parseRegedit4(text);
    std::string written = formatRegedit4(first);
    RegistryDocument second;
    try {
        second = parseRegedit4(written);
    } catch (const RegeditSyntaxError& error) {
        // FAIL returns from this function only, which is why it has to return void. The calling
        // test goes on with its next case.
        FAIL() << "what was written cannot be read: line " << error.line() << ": " << error.what()
               << "\n"
               << written;
    }
    // The trees are compared through their written form, which covers names, values and order in
    // one comparison.
    EXPECT_EQ(formatRegedit4(second), written);
}

TEST(RegeditFile, NamesWithLineBreaksAndOddBytesReadBackAsWritten) {
    // A name has no hex notation to fall back on as data does, so line breaks, quotes and
    // backslashes in it have to be escaped. The case with a raw NUL needs the "s" suffix, or the
    // text would end in the middle of the name.
    const std::string cases[] = {
        "REGEDIT4\r\n[HKEY_CURRENT_USER\\x]\r\n\"a\\nb\"=\"v\"\r\n",
        "REGEDIT4\r\n[HKEY_CURRENT_USER\\x]\r\n\"\\r\"=dword:00000001\r\n",
        "REGEDIT4\r\n[HKEY_CURRENT_USER\\x]\r\n\"line\\r\\n\"=hex:01\r\n",
        "REGEDIT4\r\n[HKEY_CURRENT_USER\\x]\r\n\"\\\\\\\"\\n\"=\"\\\\\\\"\"\r\n",
        "REGEDIT4\r\n[HKEY_CURRENT_USER\\x]\r\n\"\"=\"empty name is the default\"\r\n",
        "REGEDIT4\r\n[HKEY_CURRENT_USER\\x]\r\n\"nul\0byte\"=\"t\"\r\n"s,
        "REGEDIT4\r\n[HKEY_CURRENT_USER\\a]b;c]\r\n\"a\\r\"=\"\"\r\n",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        expectRoundTrip(text);
    }
    // This tree is built directly, so the writer gets a name with real line breaks that didn't
    // come from the reader.
    RegistryDocument document;
    document.create("HKEY_CURRENT_USER\\x").setValue("two\nlines\r", {reg_type::string, "v"});
    std::string written = formatRegedit4(document);
    EXPECT_NE(written.find("\r\n\"two\\nlines\\r\"=\"v\"\r\n"), std::string::npos) << written;
    EXPECT_EQ(parseRegedit4(written).find("HKEY_CURRENT_USER\\x")->findValue("two\nlines\r")->data,
              "v");
}

TEST(RegeditFile, NamesAndDepthBeyondTheRegistrysLimitsAreRefusedWithTheirLine) {
    // Depth counts the parts below the root: keyLine(2, 1) gives "[HKEY_CURRENT_USER\k\k]".
    auto keyLine = [](std::size_t depth, std::size_t partLength) {
        std::string line = "[HKEY_CURRENT_USER";
        for (std::size_t i = 0; i < depth; ++i)
            line += "\\" + std::string(partLength, 'k');
        return line + "]\r\n";
    };
    auto valueLine = [](std::size_t nameLength) {
        return "\"" + std::string(nameLength, 'v') + "\"=\"x\"\r\n";
    };
    // Takes up exactly three lines, so the line each case adds is the fourth, and that is the
    // number expected below. Adding a line here means changing that number.
    const std::string head = "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\ok]\r\n";
    struct Case {
        std::string text;
        bool accepted;
    };
    // Each limit is tried at its last accepted value and one above: 512 parts, 255 characters in a
    // part, 16383 in a value name. The last case drops the "[" of a key line and puts "[-" in
    // front, so that deletions are held to the same depth.
    const Case cases[] = {
        {head + keyLine(512, 1), true},     {head + keyLine(513, 1), false},
        {head + keyLine(100000, 1), false}, {head + keyLine(2, 255), true},
        {head + keyLine(2, 256), false},    {head + valueLine(16383), true},
        {head + valueLine(16384), false},   {head + "[-" + keyLine(513, 1).substr(1), false},
    };
    for (const Case& c : cases) {
        // Cut short because the deepest case alone is over 200,000 characters long.
        SCOPED_TRACE(c.text.substr(0, 80));
        if (c.accepted) {
            // Names at the limit have to survive writing too, not only be accepted by the reader.
            expectRoundTrip(c.text);
            continue;
        }
        try {
            parseRegedit4(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const RegeditSyntaxError& error) {
            EXPECT_EQ(error.line(), 4) << error.what();
        }
    }
}

TEST(RegeditFile, RemovingAndReplacingKeepsTheRestFoundByNameAndInOrder) {
    RegistryKeyNode key;
    for (const char* name : {"a", "B", "c", "D", "e"}) {
        key.setValue(name, {reg_type::string, name});
        // Asking for a subkey that isn't there creates it, so the returned reference can be
        // dropped.
        key.subkey(name);
    }
    // Names match without regard to letter case, so "b" removes "B". The second attempt has to
    // report that nothing was left to remove.
    EXPECT_TRUE(key.removeValue("b"));
    EXPECT_TRUE(key.removeSubkey("C"));
    EXPECT_FALSE(key.removeValue("b"));
    EXPECT_FALSE(key.removeSubkey("c"));
    key.setValue("d", {reg_type::string, "changed"}); // keeps its place and its letter case
    key.setValue("B", {reg_type::string, "again"});   // a new value goes last

    std::vector<std::string> values;
    for (const auto& [name, value] : key.values())
        values.push_back(name + "=" + value.data);
    EXPECT_EQ(values, (std::vector<std::string>{"a=a", "c=c", "D=changed", "e=e", "B=again"}));
    // Comparing addresses shows that the lookup gives the very entry in the list, so one that has
    // slipped to a neighbour after the removal is caught.
    for (const auto& [name, value] : key.values())
        EXPECT_EQ(key.findValue(asciiUpper(name)), &value) << name;
    EXPECT_EQ(key.findValue("x"), nullptr);

    std::vector<std::string> subkeys;
    for (const auto& sub : key.subkeys()) {
        subkeys.push_back(sub->name);
        EXPECT_EQ(key.findSubkey(asciiUpper(sub->name)), sub.get());
    }
    EXPECT_EQ(subkeys, (std::vector<std::string>{"a", "B", "D", "e"}));
    // Here "b" has to find the existing "B" and not create a fifth subkey, which the count on the
    // next line confirms.
    EXPECT_EQ(&key.subkey("b"), key.findSubkey("B"));
    EXPECT_EQ(key.subkeys().size(), 4u);
}

} // namespace
} // namespace setwright
