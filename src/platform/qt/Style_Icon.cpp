#include "platform/qt/Style_Icon.h"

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

}  // namespace

QIcon Style_Icon(const QWidget& widget, QStyle::StandardPixmap glyph, const char* image)
{
  if (image) {
    const QImage read = Read_Png(QStringLiteral(":/qt-project.org/styles/commonstyle/images/") + QLatin1String(image));
    if (!read.isNull()) return QIcon(QPixmap::fromImage(read));
  }
  return widget.style()->standardIcon(glyph);
}
