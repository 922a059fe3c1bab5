/*
 * Turns REGEDIT4 text into a tree of registry keys and values, and such a tree back into text.
 * Reader walks the lines once: a key line selects the current key, creating it if needed, and the
 * value lines below act on it. Deletion lines take effect on the tree being built and leave no
 * mark in it. A key keeps its subkeys and values in vectors, which set the output order, and
 * beside them indexes that ignore case, so a vector and its index must change together.
 */
#include "formats/regedit_file.h"

#include "model/ascii_text.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace setwright {
namespace {

constexpr bool sameName(std::string_view a, std::string_view b) {
    return sameAsciiNoCase(a, b);
}

constexpr std::array<std::string_view, 6> rootNames = {"HKEY_LOCAL_MACHINE", "HKEY_USERS",
                                                       "HKEY_CLASSES_ROOT",  "HKEY_CURRENT_CONFIG",
                                                       "HKEY_CURRENT_USER",  "HKEY_DYN_DATA"};

// The parts of a key path; empty when a part is empty.
std::vector<std::string_view> splitPath(std::string_view path) {
    // The parts are views into path. A leading, doubled or trailing backslash makes an empty part
    // and so an empty result, as does an empty path.
    std::vector<std::string_view> parts;
    while (true) {
        std::size_t cut = path.find('\\');
        std::string_view part = path.substr(0, cut);
        if (part.empty())
            return {};
        parts.push_back(part);
        if (cut == std::string_view::npos)
            return parts;
        path.remove_prefix(cut + 1);
    }
}

// Why a key path (split, root first) goes beyond the registry's own limits; "" when it does not.
std::string keyPathProblem(const std::vector<std::string_view>& parts) {
    // Needs at least one part, or the subtraction wraps; callers test for an empty split first.
    // The root is not a level, hence the minus one.
    if (parts.size() - 1 > maxKeyDepth)
        return "the key is nested more than " + std::to_string(maxKeyDepth) + " levels deep";
    for (std::string_view part : parts)
        if (part.size() > maxKeyNameLength)
            return "a key name is longer than " + std::to_string(maxKeyNameLength) + " characters";
    return {};
}

// Returns the table's own spelling, so that create() stores hkey_users as HKEY_USERS; empty when
// the name is no root.
std::string_view canonicalRoot(std::string_view name) {
    for (std::string_view root : rootNames)
        if (sameName(root, name))
            return root;
    return {};
}

// ---- reading ----

struct Line {
    int number;
    std::string_view text;
};

// The views point into bytes. A final line feed does not add an empty line, and numbers start at 1
// for use in error messages.
std::vector<Line> splitLines(std::string_view bytes) {
    std::vector<Line> lines;
    int number = 1;
    while (!bytes.empty()) {
        std::size_t end = bytes.find('\n');
        std::string_view text = bytes.substr(0, end);
        if (!text.empty() && text.back() == '\r')
            text.remove_suffix(1);
        lines.push_back({number++, text});
        if (end == std::string_view::npos)
            break;
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

void skipBlanks(std::string_view& s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
}

// Only blanks or a ";" comment may follow the data.
bool onlyCommentLeft(std::string_view s) {
    skipBlanks(s);
    return s.empty() || s.front() == ';';
}

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && sameName(s.substr(0, prefix.size()), prefix);
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : lines_(splitLines(bytes)) {}

    // Hands the document over by moving it out, so a reader serves one call. The loop variable is
    // a member because continued hex data moves it on to later lines.
    RegistryDocument read() {
        if (lines_.empty())
            fail(1, "the file is empty; its first line must be REGEDIT4");
        std::string_view header = lines_[0].text;
        skipBlanks(header);
        // Leading blanks are skipped, but the match is otherwise exact: lower case or trailing
        // blanks are refused.
        if (header != "REGEDIT4")
            fail(1, "the first line must be REGEDIT4");
        for (index_ = 1; index_ < lines_.size(); ++index_) {
            std::string_view text = lines_[index_].text;
            skipBlanks(text);
            if (text.empty() || text.front() == ';')
                continue;
            if (text.front() == '[')
                readKeyLine(text);
            else if (text.front() == '"' || text.front() == '@')
                readValueLine(text);
            else
                fail("a line must be a [key], a \"value\"=, @= or a ; comment");
        }
        return std::move(document_);
    }

private:
    [[noreturn]] void fail(int line, const std::string& what) {
        throw RegeditSyntaxError(line, what);
    }
    [[noreturn]] void fail(const std::string& what) { fail(lines_[index_].number, what); }

    void readKeyLine(std::string_view text) {
        text.remove_prefix(1);
        bool deletion = !text.empty() && text.front() == '-';
        if (deletion)
            text.remove_prefix(1);
        // Takes the last bracket, so a key name may itself contain ].
        std::size_t close = text.rfind(']');
        if (close == std::string_view::npos)
            fail("a key line must end with ]");
        if (!onlyCommentLeft(text.substr(close + 1)))
            fail("only a ; comment may follow a key line");
        std::string_view path = text.substr(0, close);
        std::vector<std::string_view> parts = splitPath(path);
        if (parts.empty())
            fail("the key name is empty or has an empty part");
        if (canonicalRoot(parts.front()).empty())
            fail("the key must start with a full root key name such as HKEY_CURRENT_USER");
        if (std::string problem = keyPathProblem(parts); !problem.empty())
            fail(problem);
        if (deletion) {
            if (parts.size() == 1)
                fail("a root key cannot be deleted");
            document_.remove(path);
            // The old current key may have lain inside the removed branch, so the pointer is
            // dropped; a value line directly after a deletion is then refused.
            current_ = nullptr;
        } else {
            current_ = &document_.create(path);
        }
    }

    // A quoted text starting at text[0] == '"'; text is left after the closing quote.
    std::string readQuoted(std::string_view& text) {
        std::string out;
        // Starts past the opening quote. If the text ends after a lone backslash, the loop stops
        // with i at the end, which the check below reports as a missing quote.
        std::size_t i = 1;
        for (; i < text.size() && text[i] != '"'; ++i) {
            if (text[i] != '\\') {
                out.push_back(text[i]);
                continue;
            }
            if (++i == text.size())
                break;
            switch (text[i]) {
            case '\\':
                out.push_back('\\');
                break;
            case '"':
                out.push_back('"');
                break;
            case 'r':
                out.push_back('\r');
                break;
            case 'n':
                out.push_back('\n');
                break;
            default:
                fail(std::string("unknown escape \\") + text[i] + " (write \\\\ for a backslash)");
            }
        }
        if (i >= text.size())
            fail("a quoted text has no closing \"");
        text.remove_prefix(i + 1);
        return out;
    }

    void readValueLine(std::string_view text) {
        if (current_ == nullptr)
            fail("a value line must follow a key line");
        // An @ leaves the name empty, and so does "", so both address the same unnamed value.
        std::string name;
        if (text.front() == '@')
            text.remove_prefix(1);
        else
            name = readQuoted(text);
        if (name.size() > maxValueNameLength)
            fail("a value name is longer than " + std::to_string(maxValueNameLength) +
                 " characters");
        skipBlanks(text);
        if (text.empty() || text.front() != '=')
            fail("a value name must be followed by =");
        text.remove_prefix(1);
        skipBlanks(text);
        if (!text.empty() && text.front() == '-') {
            if (!onlyCommentLeft(text.substr(1)))
                fail("only a ; comment may follow =-");
            current_->removeValue(name);
            return;
        }
        current_->setValue(name, readData(text));
    }

    RegistryValue readData(std::string_view text) {
        if (!text.empty() && text.front() == '"') {
            RegistryValue value{reg_type::string, readQuoted(text)};
            if (!onlyCommentLeft(text))
                fail("only a ; comment may follow a quoted text");
            return value;
        }
        if (startsWithNoCase(text, "dword:")) {
            text.remove_prefix(6);
            std::uint32_t number = 0;
            std::size_t digits = 0;
            for (; digits < text.size() && hexDigitValue(text[digits]) >= 0; ++digits) {
                // Refusing the ninth digit before it is added keeps number within 32 bits.
                if (digits == 8)
                    fail("dword: takes at most 8 hex digits");
                number = number * 16 + static_cast<std::uint32_t>(hexDigitValue(text[digits]));
            }
            if (digits == 0 || !onlyCommentLeft(text.substr(digits)))
                fail("dword: must be followed by 1 to 8 hex digits");
            // Stored lowest byte first whatever the host's order: dword:1A gives 26 and the bytes
            // 1A 00 00 00. appendValue reverses this.
            std::string data(4, '\0');
            for (int i = 0; i < 4; ++i)
                data[static_cast<std::size_t>(i)] = static_cast<char>((number >> (8 * i)) & 0xFF);
            return {reg_type::dword, data};
        }
        if (startsWithNoCase(text, "hex:")) {
            text.remove_prefix(4);
            return {reg_type::binary, readHexBytes(text)};
        }
        if (startsWithNoCase(text, "hex(")) {
            text.remove_prefix(4);
            std::size_t close = text.find("):");
            // With the prefix gone, close equals the number of digits, so 1 to 8 are let through
            // and type fits in 32 bits: hex(1A): has close = 2 and type 26.
            if (close == 0 || close == std::string_view::npos || close > 8)
                fail("hex( must be followed by a hex type number and ):");
            std::uint32_t type = 0;
            for (char c : text.substr(0, close)) {
                if (hexDigitValue(c) < 0)
                    fail("hex( must be followed by a hex type number and ):");
                type = type * 16 + static_cast<std::uint32_t>(hexDigitValue(c));
            }
            text.remove_prefix(close + 2);
            return {type, readHexBytes(text)};
        }
        fail("the data must be \"text\", dword:, hex:, hex(N): or -");
    }

    // Comma-separated bytes; a "\" after a comma continues on the next line that is not blank or a
    // comment.
    std::string readHexBytes(std::string_view text) {
        std::string bytes;
        skipBlanks(text);
        if (onlyCommentLeft(text))
            return bytes;
        while (true) {
            skipBlanks(text);
            std::size_t digits = 0;
            int byte = 0;
            while (digits < text.size() && hexDigitValue(text[digits]) >= 0) {
                byte = byte * 16 + hexDigitValue(text[digits]);
                if (++digits > 2)
                    fail("a hex byte has at most 2 digits");
            }
            if (digits == 0)
                fail("a hex byte is expected");
            bytes.push_back(static_cast<char>(byte));
            text.remove_prefix(digits);
            skipBlanks(text);
            if (onlyCommentLeft(text))
                return bytes;
            if (text.front() != ',')
                fail("hex bytes must be separated by commas");
            text.remove_prefix(1);
            skipBlanks(text);
            // A comma promises another byte, either on this line or after a continuation; the next
            // round then demands at least one digit.
            if (!text.empty() && text.front() == '\\') {
                if (!onlyCommentLeft(text.substr(1)))
                    fail("only a ; comment may follow a continuation \\");
                text = nextContinuationLine();
            } else if (onlyCommentLeft(text)) {
                fail("hex data must not end with a comma");
            }
        }
    }

    // Moves index_ itself, so that read() resumes after the last line used and errors name the
    // line being read.
    std::string_view nextContinuationLine() {
        while (++index_ < lines_.size()) {
            std::string_view text = lines_[index_].text;
            skipBlanks(text);
            if (!text.empty() && text.front() != ';')
                return text;
        }
        // index_ has just run past the end; fail() needs it back on the last line to find a
        // number.
        --index_;
        fail("the file ends inside continued hex data");
    }

    std::vector<Line> lines_;
    std::size_t index_ = 0;
    RegistryDocument document_;
    // The key that value lines apply to; null before the first key line and after a deletion. It
    // stays valid while keys are added, because each node is allocated on its own and only its
    // owning pointer moves within the vector.
    RegistryKeyNode* current_ = nullptr;
};

// ---- writing ----

// A quoted text as the reader takes it back: line breaks (possible only in names; such data goes
// as hex) escaped, so that a name never ends its line.
void appendQuoted(std::string& out, std::string_view text) {
    out.push_back('"');
    for (char c : text) {
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else {
            if (c == '\\' || c == '"')
                out.push_back('\\');
            out.push_back(c);
        }
    }
    out.push_back('"');
}

// column is the width already used on the line. Breaks come only after a comma, with more bytes to
// follow, as the reader refuses a trailing comma. A continuation line starts at 2 and each byte
// adds 3, so it takes 25 bytes: 24 bytes reach 74, and the next reaches 77, past the limit of 76.
void appendHex(std::string& out, std::size_t column, const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        auto b = static_cast<unsigned char>(bytes[i]);
        out.push_back(hexDigitChar(b >> 4));
        out.push_back(hexDigitChar(b));
        column += 2;
        if (i + 1 < bytes.size()) {
            out.push_back(',');
            ++column;
            if (column >= 76) {
                out += "\\\r\n  ";
                column = 2;
            }
        }
    }
}

void appendValue(std::string& out, const std::string& name, const RegistryValue& value) {
    std::size_t lineStart = out.size();
    if (name.empty())
        out.push_back('@');
    else
        appendQuoted(out, name);
    out.push_back('=');
    // Quoted text is only for strings free of line breaks and zero bytes; others go out as hex
    // with the type number, which readData turns back into the same type and bytes. A dword value
    // that is not 4 bytes long takes the hex path too.
    if (value.type == reg_type::string && !holdsLineBreak(value.data)) {
        appendQuoted(out, value.data);
    } else if (value.type == reg_type::dword && value.data.size() == 4) {
        std::uint32_t number = 0;
        for (int i = 3; i >= 0; --i)
            number =
                (number << 8) | static_cast<unsigned char>(value.data[static_cast<std::size_t>(i)]);
        char text[16];
        std::snprintf(text, sizeof text, "dword:%08x", number);
        out += text;
    } else {
        if (value.type == reg_type::binary) {
            out += "hex:";
        } else {
            char text[24];
            std::snprintf(text, sizeof text, "hex(%x):", value.type);
            out += text;
        }
        appendHex(out, out.size() - lineStart, value.data);
    }
    out += "\r\n";
}

// Values must come before the subkeys, since a value line belongs to the nearest key line above
// it. A key without values still gets its line, so it survives a round trip.
void appendKey(std::string& out, const std::string& path, const RegistryKeyNode& node) {
    out += "\r\n[" + path + "]\r\n";
    for (const auto& [name, value] : node.values())
        appendValue(out, name, value);
    for (const auto& sub : node.subkeys())
        appendKey(out, path + "\\" + sub->name, *sub);
}

} // namespace

// ---- the tree ----

std::size_t RegistryNameHash::operator()(std::string_view name) const noexcept {
    // FNV-1a over the upper-case bytes.
    std::size_t hash = 14695981039346656037ull;
    // Must fold case as RegistryNameEqual does: names that compare equal need equal hashes, or
    // lookups would miss them.
    for (char c : name) {
        hash ^= static_cast<unsigned char>(asciiUpper(c));
        hash *= 1099511628211ull;
    }
    return hash;
}

bool RegistryNameEqual::operator()(std::string_view a, std::string_view b) const noexcept {
    return sameName(a, b);
}

RegistryKeyNode* RegistryKeyNode::findSubkey(std::string_view part) {
    auto it = subkeyIndex_.find(part);
    return it == subkeyIndex_.end() ? nullptr : it->second;
}

const RegistryKeyNode* RegistryKeyNode::findSubkey(std::string_view part) const {
    return const_cast<RegistryKeyNode*>(this)->findSubkey(part);
}

// Finds or creates. The first spelling of a name is kept: asking for "soft" after "Soft" returns
// the existing key.
RegistryKeyNode& RegistryKeyNode::subkey(std::string_view part) {
    if (RegistryKeyNode* found = findSubkey(part))
        return *found;
    auto node = std::make_unique<RegistryKeyNode>();
    node->name = std::string(part);
    subkeyIndex_.emplace(node->name, node.get());
    subkeys_.push_back(std::move(node));
    return *subkeys_.back();
}

bool RegistryKeyNode::removeSubkey(std::string_view part) {
    auto indexed = subkeyIndex_.find(part);
    if (indexed == subkeyIndex_.end())
        return false;
    // Copied out because the erase ends the iterator. Erasing the vector entry then destroys the
    // node and all below it, so pointers into that branch are left dangling.
    const RegistryKeyNode* node = indexed->second;
    subkeyIndex_.erase(indexed);
    subkeys_.erase(std::find_if(subkeys_.begin(), subkeys_.end(),
                                [node](const auto& sub) { return sub.get() == node; }));
    return true;
}

const RegistryValue* RegistryKeyNode::findValue(std::string_view valueName) const {
    auto it = valueIndex_.find(valueName);
    return it == valueIndex_.end() ? nullptr : &values_[it->second].second;
}

// Replacing a value keeps its place and the first spelling of its name.
void RegistryKeyNode::setValue(std::string_view valueName, RegistryValue value) {
    if (auto it = valueIndex_.find(valueName); it != valueIndex_.end()) {
        values_[it->second].second = std::move(value);
        return;
    }
    valueIndex_.emplace(std::string(valueName), values_.size());
    values_.emplace_back(std::string(valueName), std::move(value));
}

bool RegistryKeyNode::removeValue(std::string_view valueName) {
    auto indexed = valueIndex_.find(valueName);
    if (indexed == valueIndex_.end())
        return false;
    // Copied because the iterator dies with the erase. With A, B, C at 0, 1, 2, removing B frees
    // position 1, and C's entry drops from 2 to 1.
    const std::size_t position = indexed->second;
    valueIndex_.erase(indexed);
    values_.erase(values_.begin() + static_cast<std::ptrdiff_t>(position));
    // The values after it move up one place.
    for (auto& entry : valueIndex_)
        if (entry.second > position)
            --entry.second;
    return true;
}

RegistryKeyNode* RegistryDocument::find(std::string_view path) {
    std::vector<std::string_view> parts = splitPath(path);
    if (parts.empty())
        return nullptr;
    RegistryKeyNode* node = &roots;
    for (std::string_view part : parts) {
        node = node->findSubkey(part);
        if (node == nullptr)
            return nullptr;
    }
    return node;
}

const RegistryKeyNode* RegistryDocument::find(std::string_view path) const {
    return const_cast<RegistryDocument*>(this)->find(path);
}

// Creates the missing keys along the way. A path that splits badly is treated like one with an
// unknown root and throws; length and depth are not checked, so callers can ask
// keyPathWithinLimits first.
RegistryKeyNode& RegistryDocument::create(std::string_view path) {
    std::vector<std::string_view> parts = splitPath(path);
    std::string_view root = parts.empty() ? std::string_view() : canonicalRoot(parts.front());
    if (root.empty())
        throw std::invalid_argument("registry key path without a root key");
    RegistryKeyNode* node = &roots.subkey(root);
    for (std::size_t i = 1; i < parts.size(); ++i)
        node = &node->subkey(parts[i]);
    return *node;
}

// A path without a backslash names at most a root, which is not removed. HKEY_USERS\A\B looks up
// HKEY_USERS\A and removes B from it.
bool RegistryDocument::remove(std::string_view path) {
    std::size_t cut = path.rfind('\\');
    if (cut == std::string_view::npos)
        return false;
    RegistryKeyNode* parent = find(path.substr(0, cut));
    return parent != nullptr && parent->removeSubkey(path.substr(cut + 1));
}

bool holdsLineBreak(std::string_view text) {
    // The length is given because the list starts with a zero byte, which would otherwise end it
    // at once.
    return text.find_first_of(std::string_view("\0\r\n", 3)) != std::string_view::npos;
}

bool keyPathWithinLimits(std::string_view path) {
    std::vector<std::string_view> parts = splitPath(path);
    return !parts.empty() && keyPathProblem(parts).empty();
}

// The reader's views into bytes last only for this call; names and data are copied into the
// document.
RegistryDocument parseRegedit4(std::string_view bytes) {
    return Reader(bytes).read();
}

std::string formatRegedit4(const RegistryDocument& document) {
    std::string out = "REGEDIT4\r\n";
    for (const auto& root : document.roots.subkeys())
        appendKey(out, root->name, *root);
    return out;
}

} // namespace setwright
