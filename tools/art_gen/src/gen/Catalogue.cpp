/*
 * Lists the atlases and pictures to produce as jobs, each with a name, a path and a closure that
 * draws it later. Every requested theme adds two atlases and four pictures; the pictures that
 * belong to no theme follow if options.shared is set. Atlas closures combine the theme's own
 * sprites with sets from one SharedSprites object, which they keep alive together through a
 * shared_ptr. The closures also hold references to the text rasterizer and the themes, so both
 * must outlive the catalogue.
 */
#include "gen/Catalogue.h"

#include <memory>

#include "art/AdventureArt.h"
#include "art/BackgroundArt.h"
#include "art/BlockArt.h"
#include "art/BoardArt.h"
#include "art/EffectArt.h"
#include "art/FingerArt.h"
#include "art/HouseAdArt.h"
#include "art/IconArt.h"
#include "art/LogoArt.h"
#include "art/PraiseArt.h"
#include "art/RewardArt.h"
#include "art/ThumbnailArt.h"
#include "art/TreasureArt.h"
#include "art/WidgetArt.h"
#include "gen/Once.h"

namespace artgen {

std::string themeFolder(int theme) {
    return "Theme_" + std::to_string(theme);
}

namespace {

// Takes its source by value, so the sprites can be moved out of it without touching the caller's
// list.
void append(std::vector<Sprite>& to, std::vector<Sprite> from) {
    for (Sprite& s : from)
        to.push_back(std::move(s));
}

// The sprites that every theme's atlases share, each set drawn once by whichever job asks
// first. Each theme's job asks for the sets starting at a different one, so that the first
// jobs draw different sets side by side instead of all waiting on one thread.
class SharedSprites {
  public:
    explicit SharedSprites(const TextRasterizer& text) : text_(text) {}

    // Returns a fresh copy of the four sets. Rotation picks only which set is asked for first:
    // with 2 the order of asking is 2, 3, 0, 1.
    std::vector<Sprite> game(std::size_t rotation) {
        using Set = const std::vector<Sprite>&;
        // The explicit return type matters: without it a lambda would return a copy of the vector,
        // and the pointer that collect keeps would dangle.
        const std::function<Set()> sets[] = {
            [this]() -> Set { return blocks_.get([] { return blockSprites(); }); },
            [this]() -> Set { return treasures_.get([] { return treasureSprites(); }); },
            [this]() -> Set { return praise_.get([this] { return praiseSprites(text_); }); },
            [this]() -> Set {
                // Finger and effect sprites count as one set, drawn and kept together.
                return effects_.get([] {
                    std::vector<Sprite> s = fingerSprites();
                    append(s, effectSprites());
                    return s;
                });
            },
        };
        return collect(sets, rotation);
    }

    std::vector<Sprite> rewards(std::size_t rotation) {
        using Set = const std::vector<Sprite>&;
        const std::function<Set()> sets[] = {
            [this]() -> Set { return rewards_.get([this] { return rewardSprites(text_); }); },
            [this]() -> Set {
                return logo_.get([this] {
                    return std::vector<Sprite>{{"logo", logoPlate(text_), {}}};
                });
            },
        };
        return collect(sets, rotation);
    }

  private:
    // N comes from the array's length, so a set added to the list is picked up without a change
    // here.
    template <std::size_t N>
    static std::vector<Sprite> collect(const std::function<const std::vector<Sprite>&()> (&sets)[N],
                                       std::size_t rotation) {
        // Points into the sets held by the Once members, so nothing is copied while the sets are
        // being gathered.
        std::vector<const std::vector<Sprite>*> drawn(N);
        for (std::size_t i = 0; i < N; ++i) {
            const std::size_t k = (i + rotation) % N;
            // Stored under the set's own index and not the turn it was asked for, which is what
            // makes the result independent of rotation.
            drawn[k] = &sets[k]();
        }
        // Always the same order in the atlas, whichever set was ready first.
        std::vector<Sprite> out;
        // Copies and must not move: the sets stay in place for the other themes' jobs.
        for (const auto* set : drawn)
            out.insert(out.end(), set->begin(), set->end());
        return out;
    }

    // Held by reference and used when a set is first drawn, long after the constructor has
    // returned.
    const TextRasterizer& text_;
    Once<std::vector<Sprite>> blocks_, treasures_, praise_, effects_, rewards_, logo_;
};

// For pictures that are not stretched: the border stays empty. The progress bar parts need one and
// so build their ImageJob directly.
ImageJob picture(std::string name, int theme, std::filesystem::path file,
                 std::function<Image()> draw) {
    return {std::move(name), theme, std::move(file), std::move(draw), std::nullopt};
}

}  // namespace

Catalogue catalogue(const TextRasterizer& text, const CatalogueOptions& options) {
    Catalogue c;
    // Closures copy this pointer, so they use the caller's rasterizer without holding a reference
    // to a parameter of this function.
    const TextRasterizer* t = &text;
    auto shared = std::make_shared<SharedSprites>(text);
    for (int id : options.themes) {
        // Captured by reference in the jobs below, which run after this loop has ended, so
        // themeById has to return a Theme that stays in place.
        const Theme& theme = themeById(id);
        const std::filesystem::path atlasFolder =
            std::filesystem::path(themeFolder(id)) / "SpriteAtlas";
        // Two atlases are added per theme, so the size before adding is 0, 2, 4, 6 and the
        // rotation 0, 1, 2, 3. Another atlas per theme would need another divisor.
        const std::size_t rotation = c.atlases.size() / 2;
        // The play screen's pieces: what the game loads before its first screen.
        c.atlases.push_back({"SpriteAtlas_" + std::to_string(id) + "_Main", id, atlasFolder,
                             [&theme, shared, rotation] {
                                 std::vector<Sprite> s = boardSprites(theme);
                                 append(s, shared->game(rotation));
                                 return s;
                             }});
        // Menus, popups and the adventure map.
        c.atlases.push_back({"SpriteAtlas_" + std::to_string(id) + "_UI", id, atlasFolder,
                             [&theme, shared, rotation] {
                                 std::vector<Sprite> s = widgetSprites(theme);
                                 append(s, adventureSprites(theme));
                                 append(s, shared->rewards(rotation));
                                 return s;
                             }});
        const std::filesystem::path bg = std::filesystem::path(themeFolder(id)) / "Backgrounds";
        c.images.push_back(picture("bg_game", id, bg / "bg_game.png",
                                   [&theme] { return background(theme, Scene::Game); }));
        c.images.push_back(picture("bg_home", id, bg / "bg_home.png",
                                   [&theme] { return background(theme, Scene::Home); }));
        c.images.push_back(picture("bg_map", id, bg / "bg_map.png",
                                   [&theme] { return background(theme, Scene::Map); }));
        c.images.push_back(
            picture("theme_thumb", id,
                    std::filesystem::path(themeFolder(id)) / "Thumbnails" / "theme_thumb.png",
                    [&theme] { return themeThumbnail(theme); }));
    }
    if (options.shared) {
        // The launch screen shows before any atlas has loaded, so its parts stand alone.
        c.images.push_back(
            picture("bg_loading", 0, "Loading/bg_loading.png", [] { return loadingBackground(); }));
        c.images.push_back(picture("logo", 0, "Loading/logo.png", [t] { return logoPlate(*t); }));
        // The window shows it from the moment it opens.
        c.images.push_back(picture("app_icon", 0, "Icon/app_icon.png", [] { return appIcon(); }));
        // The house network's placeholder ads.
        const std::filesystem::path house = "HouseAds";
        c.images.push_back(picture("house_interstitial", 0, house / "house_interstitial.png",
                                   [t] { return houseAdPoster(*t, HouseAd::Interstitial); }));
        c.images.push_back(picture("house_video", 0, house / "house_video.png",
                                   [t] { return houseAdPoster(*t, HouseAd::Video); }));
        c.images.push_back(picture("house_banner", 0, house / "house_banner.png",
                                   [t] { return houseAdBanner(*t); }));
        // The maker's other games, served by the content server to the own ads.
        int promoCount = 0;
        // The call supplies the count that bounds the loop. Jobs keep pointers into this array, so
        // it must outlive them.
        const PromoCampaign* promos = promoCampaigns(promoCount);
        for (int i = 0; i < promoCount; ++i) {
            const PromoCampaign* promo = &promos[i];
            // The name uses the stem and the path the full file name: "abc.png" gives "abc_pic" in
            // Promo/pic and "abc_icon" in Promo/icon. The separate folders keep the two files from
            // overwriting each other.
            const std::string stem = std::filesystem::path(promo->file).stem().string();
            c.images.push_back(picture(stem + "_pic", 0,
                                       std::filesystem::path("Promo/pic") / promo->file,
                                       [t, promo] { return promoPoster(*t, *promo); }));
            c.images.push_back(picture(stem + "_icon", 0,
                                       std::filesystem::path("Promo/icon") / promo->file,
                                       [t, promo] { return promoIcon(*t, *promo); }));
        }
        const Theme& launch = themeById(4);
        // The border is needed when the job is listed and the image when it runs, so progressFrame
        // is called for each. Both calls must use the same theme and size for the slices to fit
        // the picture.
        c.images.push_back({"progress_frame", 0, "Loading/progress_frame.png",
                            [&launch] { return progressFrame(launch).image; },
                            progressFrame(launch).border});
        c.images.push_back({"progress_fill", 0, "Loading/progress_fill.png",
                            [&launch] { return progressFill(launch).image; },
                            progressFill(launch).border});
        for (int a = 1; a <= kAdventureCount; ++a) {
            const std::filesystem::path folder =
                std::filesystem::path("Adventure") / ("adventure_" + std::to_string(a));
            c.images.push_back(picture("adventure_cover_" + std::to_string(a), 0,
                                       folder / "cover.png", [a] { return adventureCover(a); }));
            // Adventure 3 gets Adventure/adventure_3/panel_1.png and panel_2.png. The closures
            // copy a and v, because the loop variables are gone when the jobs run.
            for (int v = 1; v <= 2; ++v) {
                c.images.push_back(
                    picture("adventure_" + std::to_string(a) + "_panel_" + std::to_string(v), 0,
                            folder / ("panel_" + std::to_string(v) + ".png"),
                            [a, v] { return adventureScene(a, v, kScreenWidth, 615); }));
            }
        }
    }
    return c;
}

}  // namespace artgen
