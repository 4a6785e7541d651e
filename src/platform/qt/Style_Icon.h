#pragma once
// The style's standard glyphs as the forms show them, read cheaply.
#include <QIcon>
#include <QStyle>

class QWidget;

// The glyph from Qt's own image of the one size the control shows (`image`, a file name of Qt's common
// style images such as "refresh-24.png"). The style itself reads a glyph in every size it has, up to
// 128 pixels, which costs more than building the form around it; read as the PNG file it is, the image
// needs no image plugin either. Without that image (another Qt build), or with none named, the style's
// own glyph. Never the desktop's icon theme: the forms look alike on every desktop.
QIcon Style_Icon(const QWidget& widget, QStyle::StandardPixmap glyph, const char* image);
