/*
 * Turns a frames file and its picture into an atlas that hands out sprites by name. Text is first
 * parsed and checked into a description, the picture is decoded beside it, then the pixels become
 * a texture and the frames a sorted map. Broken input raises an exception inside these steps; the
 * loading functions catch it, log it and return nothing. Checks that need just the JSON run while
 * parsing, while the bounds check waits for the constructor, where the texture's size is known.
 */
#include "engine/render/SpriteAtlas.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <set>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/BoundedJson.h"

namespace engine {

namespace {

using nlohmann::json;

// A frames file lists a few hundred flat frames; anything near these is not one.
constexpr JsonLimits kAtlasLimits{16u * 1024u * 1024u, 16};

// Never returns, so code after a failed check may use the iterator or value without testing it
// again.
[[noreturn]] void Fail(std::string_view source, std::string_view what) {
    throw AtlasFormatError(fmt::format("Atlas {0}: {1}", source, what));
}

// The JSON library keeps parsed non-negative integers as unsigned and negative ones as signed, so
// each kind gets its own range check. 113.0 is a float to it and is refused as not whole.
int ReadInt(const json& frame, const char* key, std::string_view source, std::string_view where) {
    const auto it = frame.find(key);
    if (it == frame.end()) Fail(source, fmt::format("{0} has no \"{1}\"", where, key));
    if (!it->is_number_integer())
        Fail(source, fmt::format("{0}: \"{1}\" must be a whole number", where, key));
    // Checked before converting: a number past the int's range would wrap silently.
    const bool fits = it->is_number_unsigned()
                          ? it->get<std::uint64_t>() <=
                                static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                          : it->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                it->get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) Fail(source, fmt::format("{0}: \"{1}\" is out of range", where, key));
    return it->get<int>();
}

float ReadBorder(const json& border, const char* key, std::string_view source,
                 std::string_view where) {
    const auto it = border.find(key);
    if (it == border.end()) return 0;
    if (!it->is_number() || it->get<double>() < 0)
        Fail(source, fmt::format("{0}: border \"{1}\" must be a number of at least 0", where, key));
    // Compared as a double: 1e39 fits there but not in a float, and converting it would be
    // undefined.
    if (it->get<double>() > std::numeric_limits<float>::max())
        Fail(source, fmt::format("{0}: border \"{1}\" is out of range", where, key));
    return it->get<float>();
}

// Messages call the frame by its index until its name has been read, then by that name.
AtlasFrame ReadFrame(const json& frame, std::size_t index, std::string_view source) {
    std::string where = fmt::format("frame {0}", index);
    if (!frame.is_object()) Fail(source, fmt::format("{0} is not an object", where));
    const auto name = frame.find("name");
    if (name == frame.end() || !name->is_string() || name->get<std::string>().empty())
        Fail(source, fmt::format("{0} has no name", where));
    AtlasFrame result;
    result.name = name->get<std::string>();
    where = fmt::format("frame \"{0}\"", result.name);
    result.rect = {ReadInt(frame, "x", source, where), ReadInt(frame, "y", source, where),
                   ReadInt(frame, "w", source, where), ReadInt(frame, "h", source, where)};
    if (result.rect.x < 0 || result.rect.y < 0)
        Fail(source, fmt::format("{0} has a negative position", where));
    if (result.rect.width <= 0 || result.rect.height <= 0)
        Fail(source,
             fmt::format("{0} has size {1}x{2}", where, result.rect.width, result.rect.height));
    if (const auto border = frame.find("border"); border != frame.end()) {
        if (!border->is_object()) Fail(source, fmt::format("{0}: border is not an object", where));
        result.border = {ReadBorder(*border, "left", source, where),
                         ReadBorder(*border, "bottom", source, where),
                         ReadBorder(*border, "right", source, where),
                         ReadBorder(*border, "top", source, where)};
        // Opposite borders may meet but not overlap: in a frame 113 wide, 60 and 53 pass, 60 and
        // 54 fail.
        if (result.border.left + result.border.right > result.rect.width ||
            result.border.bottom + result.border.top > result.rect.height)
            Fail(source, fmt::format("{0}: borders are larger than the frame", where));
    }
    return result;
}

}  // namespace

// An empty frames list is accepted and gives a description without frames; fields not read here
// are ignored.
AtlasDescription ParseAtlasDescription(std::string_view text, std::string_view source) {
    std::string why;
    std::optional<json> parsed = BoundedJson::Parse(text, kAtlasLimits, why);
    if (!parsed) Fail(source, fmt::format("not JSON the atlas can use: {0}", why));
    const json& document = *parsed;
    if (!document.is_object()) Fail(source, "the top level is not an object");
    AtlasDescription description;
    const auto texture = document.find("texture");
    if (texture == document.end() || !texture->is_string() || texture->get<std::string>().empty())
        Fail(source, "no \"texture\" file name");
    description.texture = texture->get<std::string>();
    const auto frames = document.find("frames");
    if (frames == document.end() || !frames->is_array()) Fail(source, "no \"frames\" list");
    std::set<std::string, std::less<>> names;
    for (std::size_t i = 0; i < frames->size(); ++i) {
        AtlasFrame frame = ReadFrame((*frames)[i], i, source);
        // The name is copied into the set before the frame is moved. The atlas's map would
        // silently keep just the first of two equal names, so a repeat has to stop here.
        if (!names.insert(frame.name).second)
            Fail(source, fmt::format("frame \"{0}\" appears twice", frame.name));
        description.frames.push_back(std::move(frame));
    }
    return description;
}

// The texture must not be null, since its size is read for the first frame. A frame may end
// exactly on the edge: x 113 plus width 113 passes in a 226-wide texture. Messages use name_
// because the parameter has been moved from.
SpriteAtlas::SpriteAtlas(std::string name, std::shared_ptr<Texture> texture,
                         std::vector<AtlasFrame> frames)
    : name_(std::move(name)), texture_(std::move(texture)) {
    for (auto& frame : frames) {
        const RectInt& r = frame.rect;
        // In 64 bits: a frame near the int's top must not wrap past the check.
        if (std::int64_t{r.x} + r.width > texture_->Width() ||
            std::int64_t{r.y} + r.height > texture_->Height())
            Fail(name_, fmt::format("frame \"{0}\" reaches outside the {1}x{2} texture", frame.name,
                                    texture_->Width(), texture_->Height()));
        // A copy, because the frame itself is moved in the same call and GetSprite later reads the
        // name from the stored frame.
        std::string key = frame.name;
        frames_.emplace(std::move(key), std::move(frame));
    }
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(IRenderer& renderer,
                                               const std::filesystem::path& framesFile) {
    auto decoded = Decode(framesFile);
    if (!decoded) return nullptr;
    return Upload(renderer, std::move(*decoded));
}

// Failures inside the try, the parser's included, travel as exceptions to the one catch below. The
// atlas is named after the file without its extension: main.json gives main.
std::optional<DecodedAtlas> SpriteAtlas::Decode(const std::filesystem::path& framesFile) {
    const std::string source = framesFile.string();
    try {
        const std::optional<std::string> text = ReadWholeFile(framesFile, kAtlasLimits.MaxBytes);
        if (!text) Fail(source, "cannot be read");
        AtlasDescription description = ParseAtlasDescription(*text, source);
        auto pixels = Surface::LoadPng(framesFile.parent_path() / description.texture);
        if (!pixels)
            Fail(source, fmt::format("texture \"{0}\" cannot be loaded", description.texture));
        return DecodedAtlas{framesFile.stem().string(), source, std::move(*pixels),
                            std::move(description.frames)};
    } catch (const std::exception& e) {
        Log::Error("{0}", e.what());
        return std::nullopt;
    }
}

// A texture that cannot be made and a frame that reaches outside it both end as null. The name and
// frames are moved out of decoded, but source stays in place because the log line needs it.
std::shared_ptr<SpriteAtlas> SpriteAtlas::Upload(IRenderer& renderer, DecodedAtlas decoded) {
    try {
        auto texture = renderer.CreateTexture(decoded.pixels);
        return std::make_shared<SpriteAtlas>(std::move(decoded.name), std::move(texture),
                                             std::move(decoded.frames));
    } catch (const std::exception& e) {
        Log::Error("{0}: {1}", decoded.source, e.what());
        return nullptr;
    }
}

// The map's transparent comparator lets a string_view be looked up without building a string. The
// sprite shares ownership of the texture, so it keeps it alive after the atlas is gone.
std::optional<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    const auto it = frames_.find(name);
    if (it == frames_.end()) return std::nullopt;
    return Sprite{it->second.name, texture_, it->second.rect, it->second.border};
}

// Names come in the map's sorted order, not the file's.
std::vector<std::string> SpriteAtlas::SpriteNames() const {
    std::vector<std::string> names;
    for (const auto& [name, frame] : frames_)
        names.push_back(name);
    return names;
}

}  // namespace engine
