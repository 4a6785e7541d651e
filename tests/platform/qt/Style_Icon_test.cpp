/*
 * Tests Style_Icon, which gives an icon for a style's standard glyph and an image name, by drawing
 * its pixmaps and comparing them with what the widget's style draws for the same glyph. A named
 * image must look like the style's glyph at the size a control shows it, and a null or unknown
 * name gives the style's glyph. Under a substituted icon theme, Style_Icon must still give Qt's
 * own glyph. Red_Information_Theme installs that theme for its lifetime and restores the previous
 * search paths and theme name when it is destroyed.
 */
#include "platform/qt/Style_Icon.h"

#include "support/Temp_Folder.h"

#include <QGuiApplication>
#include <QImage>
#include <QWidget>
#include <filesystem>
#include <fstream>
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
    // Both icons are drawn at shown_size, so the two images must agree at the size the control
    // uses.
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
  // A null name and a name with no image behind it both fall back to the style's glyph; the cast
  // gives the braced list a single element type.
  for (const char* image : {static_cast<const char*>(nullptr), "no-such-image.png"})
    EXPECT_EQ(Style_Icon(form, QStyle::SP_BrowserReload, image).pixmap(16, 16).toImage(), styles) << (image ? image : "none");
}

namespace {

// An icon theme that has a glyph of its own for the information sign: one red square.
class Red_Information_Theme {
 public:
  // The current search paths and theme name are saved before the body changes them, so the
  // destructor can put them back for later tests.
  Red_Information_Theme() : search_paths_(QIcon::themeSearchPaths()), theme_(QIcon::themeName())
  {
    const std::filesystem::path theme = std::filesystem::path(folder_.Path()) / "Red_Theme";
    std::filesystem::create_directories(theme / "32x32" / "status");
    // The index declares one fixed 32-pixel directory, matching the size of the red square saved
    // below and the size that Shown draws.
    std::ofstream(theme / "index.theme") << "[Icon Theme]\nName=Red_Theme\nDirectories=32x32/status\n\n"
                                         << "[32x32/status]\nSize=32\nType=Fixed\n";
    Red_Square().save(QString::fromStdString((theme / "32x32" / "status" / "dialog-information.png").string()));
    QIcon::setThemeSearchPaths({QString::fromStdString(folder_.Path())});
    QIcon::setThemeName("Red_Theme");
  }
  ~Red_Information_Theme()
  {
    QIcon::setThemeSearchPaths(search_paths_);
    QIcon::setThemeName(theme_);
  }
  static QImage Red_Square()
  {
    QImage red(32, 32, QImage::Format_ARGB32);
    red.fill(Qt::red);
    return red;
  }

 private:
  Temp_Folder folder_{"icon_theme"};
  QStringList search_paths_;
  QString theme_;
};

// Drawn at 32 pixels and converted to ARGB32, so that images from different sources share one
// format before they are compared.
QImage Shown(const QIcon& icon) { return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32); }

}  // namespace

TEST(Style_Icon, TakesQtsOwnGlyphWhateverIconThemeTheDesktopHas)
{
  QWidget form;
  // Taken before the red theme exists, so this is the glyph that Qt itself supplies.
  const QImage qts_own = Shown(Style_Icon(form, QStyle::SP_MessageBoxInformation, nullptr));
  Red_Information_Theme desktop_theme;
  // Without this check, the equality below would also pass if the theme never reached the style.
  ASSERT_EQ(Shown(form.style()->standardIcon(QStyle::SP_MessageBoxInformation)), Red_Information_Theme::Red_Square())
      << "the style follows the desktop's theme";
  const QImage read = Shown(Style_Icon(form, QStyle::SP_MessageBoxInformation, nullptr));
  EXPECT_FALSE(read.isNull());
  EXPECT_EQ(read, qts_own);
  EXPECT_TRUE(QGuiApplication::desktopSettingsAware());
}
