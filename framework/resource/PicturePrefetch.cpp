/*
 * Starts decoding the pictures of a saved list on worker threads and hands the results to loads
 * that ask for them. The constructor parses the list, stamps each usable file with its time and
 * size, and gives each one a worker with a promise. Take matches a request against those pending
 * decodes, while Note gathers what this run really uses. Finish closes both and saves the noted
 * pictures when they differ from the list that was read.
 */
#include "framework/resource/PicturePrefetch.h"

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace GameFramework {

namespace {

// More than a start-up asks for; a list longer than this is damage.
constexpr std::size_t kMaxEntries = 32;
constexpr std::string_view kAtlas = "atlas";
constexpr std::string_view kTexture = "texture";

bool Inside(const std::filesystem::path& file, const std::filesystem::path& folder) {
    if (folder.empty()) return false;
    // A purely lexical test on normalised paths. For folder "/data", the file "/data/../etc/x"
    // becomes "/etc/x", its relative form starts with "..", and it is refused.
    const auto relative = file.lexically_normal().lexically_relative(folder.lexically_normal());
    return !relative.empty() && *relative.begin() != ".." && relative.is_relative();
}

bool InsideAny(const std::filesystem::path& file, const ResourceFolders& folders) {
    return Inside(file, folders.ReadOnly) || Inside(file, folders.Generated) ||
           Inside(file, folders.ReadWrite);
}

}  // namespace

DecodedPicture DecodePicture(AssetType type, const std::filesystem::path& file) {
    // Starts as std::monostate and stays so when decoding fails, which is how callers learn that
    // the file was unreadable.
    DecodedPicture decoded;
    if (type == AssetType::SpriteAtlas) {
        if (auto atlas = engine::SpriteAtlas::Decode(file)) decoded = std::move(*atlas);
    } else if (auto pixels = engine::Surface::LoadPng(file)) {
        decoded = std::move(*pixels);
    }
    return decoded;
}

PicturePrefetch::PicturePrefetch(std::filesystem::path listFile, const ResourceFolders& folders)
    : listFile_(std::move(listFile)), open_(true) {
    std::ifstream in(listFile_, std::ios::binary);
    // open_ is already true here, so a first run without a list still notes its pictures and
    // writes one in Finish.
    if (!in) return;
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    listed_ = Parse(text);
    for (const Entry& entry : listed_) {
        if (!InsideAny(entry.File, folders)) continue;
        std::error_code error;
        // The stamp is taken before the worker starts. A file replaced during or after the decode
        // then no longer matches in Take.
        const auto time = std::filesystem::last_write_time(entry.File, error);
        const auto size = error ? 0 : std::filesystem::file_size(entry.File, error);
        if (error) continue;
        std::promise<DecodedPicture> promise;
        // The future must be fetched before the promise is moved into the worker below.
        pending_.push_back({entry, time, size, promise.get_future()});
        workers_.emplace_back([promise = std::move(promise), entry]() mutable {
            promise.set_value(DecodePicture(entry.Type, entry.File));
            engine::ReleaseSdlThreadState();
        });
    }
}

PicturePrefetch::~PicturePrefetch() = default;

std::optional<std::future<DecodedPicture>> PicturePrefetch::Take(
    AssetType type, const std::filesystem::path& file) {
    const auto found = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) {
        return p.entry.Type == type && p.entry.File == file;
    });
    if (found == pending_.end()) return std::nullopt;
    // Removed before the file is checked, so a stale decode is dropped here too and cannot be
    // offered again.
    Pending taken = std::move(*found);
    pending_.erase(found);
    // Replaced since the decode began (an update downloaded a new copy): read afresh.
    std::error_code error;
    const auto time = std::filesystem::last_write_time(file, error);
    const auto size = error ? 0 : std::filesystem::file_size(file, error);
    if (error || time != taken.time || size != taken.size) return std::nullopt;
    return std::move(taken.result);
}

void PicturePrefetch::Note(AssetType type, const std::filesystem::path& file) {
    if (!open_) return;
    Entry entry{type, file};
    if (std::find(noted_.begin(), noted_.end(), entry) == noted_.end())
        noted_.push_back(std::move(entry));
}

void PicturePrefetch::Finish() {
    if (!open_) return;
    open_ = false;
    // Dropping these futures neither stops nor waits for the workers, because futures obtained
    // from a std::promise do not block when destroyed.
    pending_.clear();
    // The comparison includes order: the same pictures noted in another order count as a new list
    // and are written again.
    if (noted_ == listed_) return;
    listed_ = noted_;
    // A lost list only costs the next start-up its head start: no frame waits for the disk.
    writer_ =
        std::make_unique<engine::BackgroundFileWriter>([file = listFile_](const std::string& text) {
            return engine::WriteFileAtomically(file, text);
        });
    writer_->Write(Format(listed_));
}

std::string PicturePrefetch::Format(const std::vector<Entry>& entries) {
    std::string text;
    for (const Entry& entry : entries) {
        if (entry.Type != AssetType::SpriteAtlas && entry.Type != AssetType::Texture) continue;
        const std::string file = entry.File.string();
        // Entries are separated by newlines, so a name containing one would be read back as two
        // broken lines.
        if (file.find('\n') != std::string::npos) continue;
        text += entry.Type == AssetType::SpriteAtlas ? kAtlas : kTexture;
        text += '\t';
        text += file;
        text += '\n';
    }
    return text;
}

std::vector<PicturePrefetch::Entry> PicturePrefetch::Parse(std::string_view text) {
    std::vector<Entry> entries;
    std::istringstream lines{std::string(text)};
    std::string line;
    // The limit counts accepted entries, not lines, so malformed lines do not use it up.
    while (std::getline(lines, line) && entries.size() < kMaxEntries) {
        const auto tab = line.find('\t');
        if (tab == std::string::npos || tab + 1 == line.size()) continue;
        const std::string_view kind = std::string_view(line).substr(0, tab);
        // Everything after the first tab is the path, so a path may itself contain tabs. In
        // "atlas\tui/a.json" the tab is at 5, the kind is characters 0 to 4 and the path starts at
        // 6.
        const std::filesystem::path file = line.substr(tab + 1);
        if (kind == kAtlas)
            entries.push_back({AssetType::SpriteAtlas, file});
        else if (kind == kTexture)
            entries.push_back({AssetType::Texture, file});
    }
    return entries;
}

}  // namespace GameFramework
