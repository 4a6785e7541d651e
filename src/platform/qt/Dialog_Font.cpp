/*
 * Builds the dialog font: a fixed family, a sans-serif hint and a pixel size.
 */
#include "platform/qt/Dialog_Font.h"

QFont Dialog_Font()
{
  QFont font(QString::fromLatin1(Dialog_Font_Family));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(Dialog_Font_Pixel_Size);
  return font;
}
