/*
 * Builds the About box at fixed pixel positions and fills its four value labels from About_Info.
 * About_Info takes the description from a local table and the code, version and model number from
 * the shared model table, after clamping the model index. Show_Model_Texts runs once in the
 * constructor and again on every show, so a change of Model_Type between openings shows up the
 * next time the box opens. The emblem button and the web label both open the home page through
 * Link_Opener. The mail label has its own handler, but the label stays hidden.
 */
#include "shell/dialogs/UAbout.h"

#include "base/Model_Table.h"
#include "platform/qt/Desktop_Link.h"
#include "platform/qt/Dialog_Frame.h"
#include "shell/Main_Steps.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <array>

// Null until Create_Dialog in the start-up sets it, and null again after Free_All_Dialogs.
TFAbout* FAbout = nullptr;

namespace {

// The About box's own descriptions: model 4 names its networks the other way round than the main
// window, and models 8 and 13 have two blanks before "/".
constexpr std::array<const char*, Model_Count> About_Descriptions = {
    "PROFIBUS Master / Modbus Slave - Converter",
    "PROFIBUS Master / Modbus TCP Slave - Converter",
    "PROFIBUS Master / Ethernet - Converter",
    "PROFIBUS Slave / Ethernet - Converter",
    "PROFIBUS Master / EtherNet/IP - Converter",
    "DeviceNet Slave / PROFIBUS Master - Converter",
    "PROFINET / PROFIBUS Master - Converter",
    "BACnet / PROFIBUS Master - Converter",
    "CANopen  / PROFIBUS Master - Converter",
    "BACnet Master / PROFIBUS Master - Converter",
    "PROFIBUS Master /  DeviceNet Slave - Converter",
    "PROFIBUS Master /  CAN - Converter",
    "PROFIBUS Master /  CAN - Converter",
    "CANopen  / PROFIBUS Master - Converter",
};

// Only Label5Click hands this to Link_Opener, and its label is hidden.
constexpr const char* Maker_Mail_Link = "mailto:info@veltrano.com";
// Side of the square emblem in pixels; the image button uses it for both itself and its icon, so
// the picture fills the button without scaling.
constexpr int Picture_Size = 81;

// Any index outside the table, such as -1 or Model_Count, becomes 0. That keeps About_Descriptions
// and Model_Info from being read past their ends.
int About_Model(int model_type) { return model_type >= 0 && model_type < Model_Count ? model_type : 0; }

// Left edge of the value column; captions stop 4 pixels short of it.
constexpr int Value_Left = 240;

// A caption runs up to the value column; a value or a line of its own to the right edge.
QLabel* Make_Label(QWidget* parent, const char* name, int left, int top, const char* text = "", bool caption = false)
{
  // A caption at left 128 gets width 236 - 128 = 108; a value at left 240 in the 438-wide box gets
  // 430 - 240 = 190. This relies on the parent's fixed size being set before the labels are made.
  const int right = caption ? Value_Left - 4 : parent->width() - 8;
  auto* label = Place<QLabel>(parent, name, left, top, right - left, 15);
  label->setText(text);
  return label;
}

QLabel* Make_Link_Label(QWidget* parent, const char* name, int left, int top, const char* text)
{
  // The right edge is the box's width of 438, whatever the parent's width; for example, the web
  // label at left 332 gets 106 pixels.
  auto* label = Place<QLabel>(parent, name, left, top, 438 - left, 13);
  label->setText(text);
  Set_Text_Colour(label, Qt::blue);
  QFont font = label->font();
  font.setUnderline(true);
  label->setFont(font);
  label->setCursor(Qt::PointingHandCursor);
  return label;
}

// The program's emblem: the maker's initial on a blue square.
QPixmap Emblem()
{
  QPixmap picture(Picture_Size, Picture_Size);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(QColor(0, 70, 140));
  painter.setPen(Qt::NoPen);
  painter.drawRoundedRect(QRectF(2, 2, Picture_Size - 4, Picture_Size - 4), 12, 12);
  QFont font = painter.font();
  font.setPixelSize(52);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(picture.rect(), Qt::AlignCenter, "F");
  return picture;
}

// A label that reacts to a click like a link.
class Click_Filter : public QObject {
 public:
  Click_Filter(QObject* parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    // Acts on release and still returns the base result, so the label goes on handling the event;
    // a press alone never fires the action.
    if (event->type() == QEvent::MouseButtonRelease) action_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> action_;
};

}  // namespace

// The document code is "MN" followed by the model number, so a model number of 5 gives "MN5".
About_Row About_Info(int model_type)
{
  const int model = About_Model(model_type);
  const std::string number = std::to_string(Model_Info(model).model_number);
  return {About_Descriptions[static_cast<size_t>(model)], Software_Code(model), Model_Info(model).version, "MN" + number};
}

// The fixed size comes first because Make_Label reads the parent's width for a value's right edge.
TFAbout::TFAbout(QWidget* parent) : QDialog(parent), Link_Opener(Open_Link)
{
  setObjectName("FAbout");
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
  setWindowTitle("About...");
  setFixedSize(438, 152);

  Image1 = Place<QToolButton>(this, "Image1", 32, 24, Picture_Size, Picture_Size);
  Image1->setAutoRaise(true);
  Image1->setIcon(QIcon(Emblem()));
  Image1->setIconSize(QSize(Picture_Size, Picture_Size));
  Image1->setCursor(Qt::PointingHandCursor);
  // The emblem opens the same home page as Label4.
  connect(Image1, &QToolButton::clicked, this, &TFAbout::Label4Click);

  L_Title = Make_Label(this, "L_Title", 128, 24, "Software Fabrivo ");
  QFont bold = L_Title->font();
  bold.setBold(true);
  L_Title->setFont(bold);
  L_Desc = Make_Label(this, "L_Desc", 128, 39);
  L_Code_Caption = Make_Label(this, "L_Code_Caption", 128, 62, "Software Code : ", true);
  L_Code = Make_Label(this, "L_Code", Value_Left, 62);
  L_Version_Caption = Make_Label(this, "L_Version_Caption", 128, 77, "Version :", true);
  L_Version = Make_Label(this, "L_Version", Value_Left, 77);
  L_Doc_Caption = Make_Label(this, "L_Doc_Caption", 128, 93, "Document Code :", true);
  L_Doc_Code = Make_Label(this, "L_Doc_Code", Value_Left, 93);
  // Plain text keeps a value that contains "<" from being taken as markup.
  for (QLabel* value : {L_Desc, L_Code, L_Version, L_Doc_Code}) value->setTextFormat(Qt::PlainText);

  Label4 = Make_Link_Label(this, "Label4", 332, 139, Maker_Web_Label);
  // The filter is parented to its label, so Qt deletes it together with the label.
  Label4->installEventFilter(new Click_Filter(Label4, [this] { Label4Click(); }));
  Label5 = Make_Link_Label(this, "Label5", 128, 115, "info@veltrano.com");
  Label5->installEventFilter(new Click_Filter(Label5, [this] { Label5Click(); }));
  Label5->hide();

  Btn_OK = Place<QPushButton>(this, "Btn_OK", 32, 115, 81, 22);
  Btn_OK->setText("OK");
  connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);
  // Fills the values at once; showEvent refreshes them before each opening.
  Show_Model_Texts();
}

void TFAbout::Show_Model_Texts()
{
  // Reads Model_Type at call time, not at construction.
  const About_Row row = About_Info(Model_Type);
  L_Desc->setText(QString::fromStdString(row.description));
  L_Code->setText(QString::fromStdString(row.software_code));
  L_Version->setText(QString::fromStdString(row.version));
  L_Doc_Code->setText(QString::fromStdString(row.document_code));
}

// Refreshes before the base show, so the box never paints the previous model's texts.
void TFAbout::showEvent(QShowEvent* event)
{
  Show_Model_Texts();
  QDialog::showEvent(event);
}

// The address comes from the current model's software code, which can differ from the model the
// box showed at construction.
void TFAbout::Label4Click() { Link_Opener(Home_Page_Link(About_Info(Model_Type).software_code)); }

void TFAbout::Label5Click() { Link_Opener(Maker_Mail_Link); }
