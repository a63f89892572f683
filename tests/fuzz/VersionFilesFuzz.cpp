// libFuzzer target for what start-up reads from the content server: the version record and the
// resource version list (plain, and as the gzip stream the server sends).
//
// The first byte picks the reader (its value modulo 3: record, list, compressed list); the rest
// is the input. Anything may be refused, with a reason and never an exception; a list that is
// read must survive the round trip: written, read again to the same list, written again to the
// same text. A list that is read names only files inside the player's folder.

#include "framework/resource/AssetPath.h"
#include "framework/resource/update/PackagedVersionList.h"
#include "framework/resource/update/VersionInfo.h"
#include "framework/resource/update/VersionList.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Broken(const char* what, const std::string& detail) {
    std::fprintf(stderr, "version files: %s\n%s\n", what, detail.c_str());
    std::abort();
}

void CheckList(std::string_view text) {
    const auto first = GameFramework::ParseVersionList(text);
    if (!first.List) {
        if (first.Error.empty()) Broken("refused without a reason", std::string(text));
        return;
    }
    for (const auto& file : first.List->Files)
        if (!GameFramework::MapRelativePath(file.Name, "/player/Resources"))
            Broken("accepted a name that leaves the folder", file.Name);
    const auto written = GameFramework::WriteVersionList(*first.List);
    const auto second = GameFramework::ParseVersionList(written);
    if (!second.List) Broken("its own text refused", second.Error + "\n" + written);
    if (!(*second.List == *first.List)) Broken("read back differently", written);
    if (GameFramework::WriteVersionList(*second.List) != written)
        Broken("written differently the second time", written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 3) {
        case 0: {
            const auto parsed = GameFramework::ParseVersionInfo(input);
            if (!parsed.Info && parsed.Error.empty())
                Broken("record refused without a reason", std::string(input));
            break;
        }
        case 1:
            CheckList(input);
            break;
        default:
            if (const auto text = GameFramework::Inflate(input, 1u << 20)) CheckList(*text);
            break;
    }
    return 0;
}
