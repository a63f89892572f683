#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/IRenderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// A frames file that cannot be used. The message names the file and the frame.
class AtlasFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct AtlasFrame {
    std::string name;
    RectInt rect;
    SpriteBorder border;
};

// The frames file of an atlas (JSON), as the asset generator writes it:
//   { "texture": "main.png",
//     "frames": [ { "name": "cell", "x": 0, "y": 0, "w": 113, "h": 113,
//                   "border": { "left": 8, "bottom": 8, "right": 8, "top": 8 } } ] }
// "texture" is relative to the frames file; "border" is optional (no slicing).
struct AtlasDescription {
    std::string texture;
    std::vector<AtlasFrame> frames;
};

// Throws AtlasFormatError for text that is not JSON, a missing or mistyped field, a frame
// without a name or with a name used twice, a non-positive size, a negative position, or
// borders wider or taller than the frame. `source` names the file in messages.
AtlasDescription ParseAtlasDescription(std::string_view json, std::string_view source);

// An atlas read and decoded to pixels, not yet a texture: made on any thread, uploaded on
// the renderer's.
struct DecodedAtlas {
    std::string name;
    std::string source;
    Surface pixels;
    std::vector<AtlasFrame> frames;
};

// Sprites by name over one texture.
class SpriteAtlas {
  public:
    // Throws AtlasFormatError when a frame reaches outside the texture.
    SpriteAtlas(std::string name, std::shared_ptr<Texture> texture, std::vector<AtlasFrame> frames);

    // Reads the frames file and its texture. None, with the reason logged, when either is
    // missing or unusable.
    static std::shared_ptr<SpriteAtlas> Load(IRenderer& renderer,
                                             const std::filesystem::path& framesFile);
    // Load's two halves. Decode touches no renderer (a worker thread may run it); Upload makes
    // the texture. Both give none, with the reason logged, where Load would.
    static std::optional<DecodedAtlas> Decode(const std::filesystem::path& framesFile);
    static std::shared_ptr<SpriteAtlas> Upload(IRenderer& renderer, DecodedAtlas decoded);

    const std::string& Name() const { return name_; }
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    std::optional<Sprite> GetSprite(std::string_view name) const;
    std::size_t SpriteCount() const { return frames_.size(); }
    std::vector<std::string> SpriteNames() const;

  private:
    std::string name_;
    std::shared_ptr<Texture> texture_;
    std::map<std::string, AtlasFrame, std::less<>> frames_;
};

}  // namespace engine
