#pragma once
// The three output buffers: two lists of lines (3dfx, console) and the alias text, which starts
// as one CR LF. Appending only ever adds at the end; each buffer can be cleared.
#include <string>
#include <string_view>
#include <vector>

namespace setwright {

class OutputBuffers {
public:
    const std::vector<std::string>& threeDfx() const { return threeDfx_; }
    const std::vector<std::string>& console() const { return console_; }
    // The alias text: empty, or lines each ended by CR LF.
    const std::string& aliasText() const { return alias_; }

    void appendThreeDfx(std::string line) { threeDfx_.push_back(std::move(line)); }
    void appendConsole(std::string line) { console_.push_back(std::move(line)); }
    // Adds the piece followed by CR LF.
    void appendAlias(std::string_view piece);

    void clearThreeDfx() { threeDfx_.clear(); }
    void clearConsole() { console_.clear(); }
    void clearAlias() { alias_.clear(); }

private:
    std::vector<std::string> threeDfx_;
    std::vector<std::string> console_;
    std::string alias_ = "\r\n";
};

} // namespace setwright
