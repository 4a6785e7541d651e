#include "platform/qt/Clipped_Label.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace {

// The narrowest advance among the printable ASCII characters of `font`, at least one pixel; measured
// once for each font.
int Narrowest_Advance(const QFont& font)
{
  static QHash<QString, int> narrowest_of;
  const QString key = font.key();
  auto known = narrowest_of.constFind(key);
  if (known != narrowest_of.constEnd()) return *known;
  const QFontMetrics metrics(font);
  int narrowest = metrics.horizontalAdvance(QLatin1Char(' '));
  for (char c = '!'; c <= '~'; ++c) narrowest = std::min(narrowest, metrics.horizontalAdvance(QLatin1Char(c)));
  return *narrowest_of.insert(key, std::max(narrowest, 1));
}

bool Is_Ascii(QStringView text)
{
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// The beginning of `text` that holds all of it that can show in `width` pixels of `font`, and a
// character more: as many characters as the narrowest of them fills the width with. The whole text
// when it is no longer, or when its characters may be narrower than Latin ones.
QString Showable_Part(const QString& text, int width, const QFont& font)
{
  const qsizetype can_show = std::max(width, 0) / Narrowest_Advance(font) + 2;
  if (text.size() <= can_show || !Is_Ascii(QStringView(text).left(can_show))) return text;
  return text.left(can_show);
}

}  // namespace

void Clipped_Label::paintEvent(QPaintEvent* event)
{
  const QRect area = contentsRect();
  const QString shown = Showable_Part(text(), area.width(), font());
  if (shown.size() == text().size()) return QLabel::paintEvent(event);
  QPainter painter(this);
  drawFrame(&painter);
  style()->drawItemText(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()), palette(), isEnabled(),
                        shown, foregroundRole());
}
