#pragma once

#include "engine/io/BackgroundFileWriter.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Surface.h"
#include "framework/resource/ResourceTypes.h"

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace GameFramework {

// A picture decoded by a worker: an atlas, a texture's pixels, or nothing when unreadable.
using DecodedPicture = std::variant<std::monostate, engine::DecodedAtlas, engine::Surface>;

// Reads and decodes one picture file (an atlas's frames file, or a texture's PNG); nothing
// when it cannot be read. Safe on any thread.
DecodedPicture DecodePicture(AssetType type, const std::filesystem::path& file);

// The pictures the last start-up of this player folder decoded, decoded again on workers from
// the very start of the next one, while the window and its renderer are made (a tenth of a
// second with the OpenGL renderer), so that start-up finds them ready. The list is a hint:
// a picture whose file changed since its decode began, one outside the resource folders, or
// one no load asks for is not used; what a start-up decodes becomes the next list.
class PicturePrefetch {
  public:
    struct Entry {
        AssetType Type = AssetType::Texture;
        std::filesystem::path File;
        bool operator==(const Entry&) const = default;
    };

    // Off: takes nothing, notes nothing, writes nothing.
    PicturePrefetch() = default;
    // Reads the list in `listFile` and starts decoding every picture of it that lies inside
    // one of `folders`.
    PicturePrefetch(std::filesystem::path listFile, const ResourceFolders& folders);
    // Waits for the decodes still running.
    ~PicturePrefetch();
    PicturePrefetch(const PicturePrefetch&) = delete;
    PicturePrefetch& operator=(const PicturePrefetch&) = delete;

    // The decode begun for this file as this type, when the file is still as it was then;
    // each is handed out once.
    std::optional<std::future<DecodedPicture>> Take(AssetType type,
                                                    const std::filesystem::path& file);
    // A picture this start-up decodes.
    void Note(AssetType type, const std::filesystem::path& file);
    // Start-up is over: decodes nobody took are dropped, and the pictures noted are the next
    // list (written on a worker, only when it differs). Later calls of Take and Note do nothing.
    void Finish();

    const std::vector<Entry>& Listed() const { return listed_; }

    // The list's text form, one picture a line; lines that do not read are left out.
    static std::string Format(const std::vector<Entry>& entries);
    static std::vector<Entry> Parse(std::string_view text);

  private:
    struct Pending {
        Entry entry;
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        std::future<DecodedPicture> result;
    };

    std::filesystem::path listFile_;
    bool open_ = false;
    std::vector<Entry> listed_;
    std::vector<Entry> noted_;
    std::vector<Pending> pending_;
    std::unique_ptr<engine::BackgroundFileWriter> writer_;
    // Last: they go first, while what they write into is still there.
    std::vector<std::jthread> workers_;
};

}  // namespace GameFramework
