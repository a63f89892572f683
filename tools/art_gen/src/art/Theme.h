#pragma once

#include <string>
#include <vector>

#include "art/Palette.h"

namespace artgen {

// What the decoration of a theme's backgrounds is made of.
enum class Motif { Sun, Bubbles, Leaves, Stars };

// Everything that changes between themes: the sky, the board, the buttons and panels.
// Blocks keep their colours in every theme so that a colour always means the same piece.
struct Theme {
    int id = 0;
    std::string name;
    Motif motif = Motif::Stars;
    Color skyTop, skyMid, skyBottom;
    Color glow;        // the soft light sources in the sky
    Color boardFrame;  // the board's rim
    Color boardFill;   // the well the cells sit in
    Color cellFill;
    Color cellEdge;
    Tones primary;    // main call to action ("Play")
    Tones secondary;  // round buttons, second actions
    Tones panel;      // popups: light body, mid rim, dark outline
    Color ink;        // text and icons drawn on panels
};

// Themes 1..4; the game launches in 4.
const std::vector<Theme>& themes();
const Theme& themeById(int id);

}  // namespace artgen
