#pragma once

namespace Velmora::scripts::UI {

// Where the adventure card's level pack stands during one opening of home.
enum class AdventureResourceState {
    Unknown = 0,
    Checking = 1,
    NotReady = 2,
    Downloading = 3,
    Ready = 4
};

enum class AdventureCardTap { Nothing, Download, OpenMap };

// What a tap on the card does: a missing pack downloads, a ready one opens the map; while the
// check or the download runs (or nothing is known) the tap is ignored, so a second tap never
// starts a second download.
constexpr AdventureCardTap TapActionFor(AdventureResourceState state) {
    switch (state) {
        case AdventureResourceState::NotReady:
            return AdventureCardTap::Download;
        case AdventureResourceState::Ready:
            return AdventureCardTap::OpenMap;
        default:
            return AdventureCardTap::Nothing;
    }
}

}  // namespace Velmora::scripts::UI
