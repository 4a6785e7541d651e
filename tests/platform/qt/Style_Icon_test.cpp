#include "platform/qt/Style_Icon.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct Glyph_Case {
  QStyle::StandardPixmap glyph;
  const char* image;
  int shown_size;  // the size the control shows the glyph in
};

}  // namespace

TEST(Style_Icon, ShowsWhatTheStylesGlyphShowsInTheSizeItIsShown)
{
  const Glyph_Case cases[] = {
      {QStyle::SP_ArrowBack, "left-16.png", 16},
      {QStyle::SP_BrowserReload, "refresh-24.png", 16},
      {QStyle::SP_DialogApplyButton, "standardbutton-apply-128.png", 41},
      {QStyle::SP_FileDialogDetailedView, "viewdetailed-32.png", 32},
      {QStyle::SP_DialogCloseButton, "standardbutton-close-32.png", 32},
  };
  QWidget form;
  for (const Glyph_Case& c : cases) {
    const QImage read = Style_Icon(form, c.glyph, c.image).pixmap(c.shown_size, c.shown_size).toImage();
    const QImage styles = form.style()->standardIcon(c.glyph).pixmap(c.shown_size, c.shown_size).toImage();
    EXPECT_FALSE(read.isNull()) << c.image;
    EXPECT_EQ(read, styles) << c.image;
  }
}

TEST(Style_Icon, WithoutTheNamedImageGivesTheStylesGlyph)
{
  QWidget form;
  const QImage styles = form.style()->standardIcon(QStyle::SP_BrowserReload).pixmap(16, 16).toImage();
  for (const char* image : {static_cast<const char*>(nullptr), "no-such-image.png"})
    EXPECT_EQ(Style_Icon(form, QStyle::SP_BrowserReload, image).pixmap(16, 16).toImage(), styles) << (image ? image : "none");
}
