/*
 * Obtains the version list, either from the read-write folder, from the packaged default or from
 * the server. A downloaded list passes through Check, which tests the compressed bytes, unpacks
 * them and tests the result against the version record; only then does FetchVersionList store it.
 * Refusals come back as a VersionListParse without a list, so callers handle local and remote
 * failures alike.
 */
#include "framework/resource/update/VersionListCheck.h"

#include <algorithm>

#include "engine/io/AtomicFile.h"
#include "framework/resource/update/Crc32.h"
#include "framework/resource/update/PackagedVersionList.h"

namespace GameFramework {

namespace {

// Uses the same opening words as ParseVersionList, whose errors are passed on unchanged.
VersionListParse Refused(std::string why) {
    return {std::nullopt, "version list refused: " + why};
}

struct CheckedList {
    VersionListParse Parse;
    std::string Text;  // the unpacked list, stored as it came so its hash stays the announced
};

// The compressed length and hash are settled before Inflate runs, so a damaged download is
// reported as such and not as a bad stream.
CheckedList Check(std::string_view compressed, const VersionInfo& info) {
    if (compressed.size() != info.VersionListCompressedLength)
        return {Refused("downloaded length " + std::to_string(compressed.size()) +
                        " differs from the " + std::to_string(info.VersionListCompressedLength) +
                        " announced"),
                {}};
    if (Crc32(compressed) != info.VersionListCompressedHashCode)
        return {Refused("downloaded hash differs from the announced"), {}};
    // The record says how long the unpacked list is: anything longer is not it.
    auto text = Inflate(compressed, static_cast<std::size_t>(info.VersionListLength));
    if (!text) return {Refused("not a valid compressed stream of the announced length"), {}};
    auto parsed = ParseVersionList(*text, ExpectedList(info));
    // The text can match its announced length and hash and still carry another version number, so
    // this is compared separately. A list that failed to parse skips the test and keeps its own
    // error.
    if (parsed.List && parsed.List->InternalResourceVersion != info.InternalResourceVersion)
        return {Refused("it is internal resource version " +
                        std::to_string(parsed.List->InternalResourceVersion) + ", not " +
                        std::to_string(info.InternalResourceVersion)),
                {}};
    return {std::move(parsed), std::move(*text)};
}

}  // namespace

// Three outcomes: a list, an error for a file that is unreadable or malformed, or neither when
// there is no file. LoadOrUnpackLocalVersionList relies on the empty error to tell absent from
// damaged.
VersionListParse LoadLocalVersionList(const std::filesystem::path& readWriteFolder) {
    const auto path = readWriteFolder / LocalVersionListName;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return {};
    const auto text = engine::ReadWholeFile(path);
    if (!text) return Refused("the local list cannot be read");
    return ParseVersionList(*text);
}

VersionListParse LoadOrUnpackLocalVersionList(const std::filesystem::path& packaged,
                                              const std::filesystem::path& readWriteFolder) {
    auto local = LoadLocalVersionList(readWriteFolder);
    // A usable local list wins over the packaged one, whatever its version; the packaged list is
    // only a fallback.
    if (local.List) return local;
    // A damaged local list is kept aside for inspection rather than silently overwritten.
    if (!local.Error.empty()) engine::MoveAside(readWriteFolder / LocalVersionListName);
    if (auto error = UnpackPackagedVersionList(packaged, readWriteFolder); !error.empty())
        return {std::nullopt, std::move(error)};
    // Read back from disk, so the unpacked list goes through the same parsing as any other local
    // list.
    return LoadLocalVersionList(readWriteFolder);
}

VersionListParse CheckDownloadedVersionList(std::string_view compressed, const VersionInfo& info) {
    return Check(compressed, info).Parse;
}

engine::RequestId FetchVersionList(engine::HttpClient& http, const VersionInfo& info,
                                   std::filesystem::path readWriteFolder,
                                   std::function<void(VersionListParse)> done,
                                   engine::HttpOptions options) {
    std::string url = info.UpdatePrefixUri;
    if (!url.ends_with('/')) url += '/';
    url += RemoteVersionListName;
    // Reading stops past the announced size, since a longer body would fail Check anyway. An
    // announced length of 0 still gives a limit of 1.
    options.maxResponseBytes =
        static_cast<std::size_t>(std::max<std::uint64_t>(info.VersionListCompressedLength, 1));
    engine::HttpCallbacks callbacks;
    // The callback runs after this function has returned, so it holds its own copies of the record
    // and the folder, not references to the parameters.
    callbacks.onComplete = [info, folder = std::move(readWriteFolder),
                            done = std::move(done)](engine::HttpResult result) {
        if (!result.Ok()) {
            done(Refused(std::string(engine::ToString(result.error)) + ": " + result.errorMessage));
            return;
        }
        auto checked = Check(result.body, info);
        // A list that could not be stored is reported as refused, so a caller that receives a list
        // can count on the local file matching it.
        if (checked.Parse.List &&
            !engine::WriteFileAtomically(folder / LocalVersionListName, checked.Text))
            checked.Parse = Refused("it cannot be stored in the read-write folder");
        done(std::move(checked.Parse));
    };
    return http.Get(std::move(url), std::move(callbacks), std::move(options));
}

}  // namespace GameFramework
