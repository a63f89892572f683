// libFuzzer target for the content package manifest the game downloads: anything may be
// refused, with a reason; a manifest that is read names only files inside the cache folder and
// survives the round trip: written, read again to the same manifest, written again to the same
// text.

#include "framework/download/DownloadPath.h"
#include "framework/package/PackageManifest.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Broken(const char* what, const std::string& detail) {
    std::fprintf(stderr, "package manifest: %s\n%s\n", what, detail.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto first = GameFramework::ReadPackageManifest(text, error);
    if (!first) {
        if (error.empty()) Broken("refused without a reason", std::string(text));
        return 0;
    }
    for (const auto& file : first->Files)
        if (!GameFramework::ResolveDownloadPath(file.Name, "/player/Packages/Files"))
            Broken("accepted a name that leaves the folder", file.Name);
    const auto written = GameFramework::WritePackageManifest(*first);
    const auto second = GameFramework::ReadPackageManifest(written, error);
    if (!second) Broken("its own text refused", error + "\n" + written);
    if (!(*second == *first)) Broken("read back differently", written);
    if (GameFramework::WritePackageManifest(*second) != written)
        Broken("written differently the second time", written);
    return 0;
}
