#include "platform/qt/Style_Icon.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace {

// The image read by Qt's own PNG reader: a reader left to find the format itself first loads and asks
// every image plugin, even when told the format.
QImage Read_Png(const QString& path)
{
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

// Qt's own glyph, as the named images are: with the desktop's settings followed, the style first
// searches the desktop's icon theme for it, and on an X desktop that search costs more than building
// the whole main window.
QIcon Qt_Glyph(const QWidget& widget, QStyle::StandardPixmap glyph)
{
  const bool desktop_aware = QGuiApplication::desktopSettingsAware();
  QGuiApplication::setDesktopSettingsAware(false);
  QIcon icon = widget.style()->standardIcon(glyph);
  QGuiApplication::setDesktopSettingsAware(desktop_aware);
  return icon;
}

}  // namespace

QIcon Style_Icon(const QWidget& widget, QStyle::StandardPixmap glyph, const char* image)
{
  if (image) {
    const QImage read = Read_Png(QStringLiteral(":/qt-project.org/styles/commonstyle/images/") + QLatin1String(image));
    if (!read.isNull()) return QIcon(QPixmap::fromImage(read));
  }
  return Qt_Glyph(widget, glyph);
}
