#pragma once
// The font the forms are laid out for. Their pixel positions were drawn for an 8-point font at 96 dpi,
// that is 11 pixels, whatever the screen's resolution. The family is DejaVu Sans,
// which fontconfig brings along with every Qt install of this platform (package fonts-dejavu-core).
#include <QFont>

inline constexpr const char* Dialog_Font_Family = "DejaVu Sans";
inline constexpr int Dialog_Font_Pixel_Size = 11;

QFont Dialog_Font();
