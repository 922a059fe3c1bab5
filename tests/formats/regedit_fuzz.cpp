// libFuzzer target: any bytes given to the REGEDIT4 reader are either refused with
// RegeditSyntaxError or give a tree that, written and read again, is the same tree.
#include "formats/regedit_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

using setwright::RegistryKeyNode;

// The same keys, values and order, compared without recursion: the tree is as deep as the file
// lets it be.
bool sameTree(const RegistryKeyNode& a, const RegistryKeyNode& b) {
    std::vector<std::pair<const RegistryKeyNode*, const RegistryKeyNode*>> pending{{&a, &b}};
    while (!pending.empty()) {
        auto [x, y] = pending.back();
        pending.pop_back();
        if (x->name != y->name || x->values() != y->values() ||
            x->subkeys().size() != y->subkeys().size())
            return false;
        for (std::size_t i = 0; i < x->subkeys().size(); ++i)
            pending.emplace_back(x->subkeys()[i].get(), y->subkeys()[i].get());
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace setwright;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    RegistryDocument first;
    try {
        first = parseRegedit4(bytes);
    } catch (const RegeditSyntaxError&) {
        return 0;
    }
    const std::string written = formatRegedit4(first);
    try {
        RegistryDocument second = parseRegedit4(written);
        if (!sameTree(first.roots, second.roots)) {
            std::fprintf(stderr, "read -> write -> read gave another tree:\n%s\n", written.c_str());
            std::abort();
        }
    } catch (const RegeditSyntaxError& error) {
        std::fprintf(stderr, "what was written cannot be read: line %d: %s\n%s\n", error.line(),
                     error.what(), written.c_str());
        std::abort();
    }
    return 0;
}
