#include "platform/qt/Clipped_Label.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace {

// The narrowest advance among the font's printable ASCII characters, at least one pixel.
int Narrowest_Advance(const QFontMetrics& metrics)
{
  int narrowest = metrics.horizontalAdvance(QLatin1Char(' '));
  for (char c = '!'; c <= '~'; ++c) narrowest = std::min(narrowest, metrics.horizontalAdvance(QLatin1Char(c)));
  return std::max(narrowest, 1);
}

bool Is_Ascii(QStringView text)
{
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

}  // namespace

void Clipped_Label::paintEvent(QPaintEvent* event)
{
  const QString& full = text();
  const QRect area = contentsRect();
  // No more characters can show than the narrowest of them fits into the width (and one cut in half).
  const qsizetype can_show = area.width() / Narrowest_Advance(fontMetrics()) + 2;
  // Other scripts may have narrower glyphs (or none): such a text is laid out whole.
  if (full.size() <= can_show || !Is_Ascii(QStringView(full).left(can_show))) return QLabel::paintEvent(event);
  QPainter painter(this);
  drawFrame(&painter);
  style()->drawItemText(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()), palette(), isEnabled(),
                        full.left(can_show), foregroundRole());
}
