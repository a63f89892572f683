#pragma once

#include <string>
#include <vector>

#include "art/Unit.h"
#include "raster/Shape.h"

namespace artgen {

enum class Icon {
    Home,
    Replay,
    Settings,
    Close,
    Sound,
    SoundOff,
    Music,
    MusicOff,
    Play,
    Pause,
    Back,
    Lock,
    Check,
    Share,
    More,
    Theme,
    Video,
    Star,
};

inline constexpr Icon kAllIcons[] = {
    Icon::Home,  Icon::Replay,   Icon::Settings, Icon::Close, Icon::Sound, Icon::SoundOff,
    Icon::Music, Icon::MusicOff, Icon::Play,     Icon::Pause, Icon::Back,  Icon::Lock,
    Icon::Check, Icon::Share,    Icon::More,     Icon::Theme, Icon::Video, Icon::Star,
};

// Lower-case name used in sprite names: "icon_<name>", "btn_round_<name>".
std::string iconName(Icon icon);

// The glyph of an icon as one shape in the unit square, to be filled in a single colour.
Shape iconShape(Icon icon, const Unit& u);

}  // namespace artgen
