/*
 * Builds the Open Configuration dialog and refills it each time it opens. FormShow reads the
 * project folders into SL, lists them and preselects one. ListBox1Click keeps Name_Conf in step
 * with the selected row. Btn_OKClick accepts only when a name is set, so a caller that sees the
 * dialog accepted can read Name_Conf. The list is resized with the dialog.
 */
#include "shell/dialogs/UOpenConf.h"

#include "base/Program_State.h"
#include "base/ULanguage.h"
#include "platform/qt/Dialog_Texts.h"
#include "shell/Projects.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

TFOpenConf* FOpenConf = nullptr;

namespace {

constexpr int Client_Width = 400;
constexpr int Client_Height = 424;
constexpr int List_Top = 94;
constexpr int Margin = 16;

}  // namespace

TFOpenConf::TFOpenConf(QWidget* parent) : Dialog_Frame("FOpenConf", parent)
{
  Label1 = Place<QLabel>(this, "Label1", Margin, 74, Client_Width - 2 * Margin, 16);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName("ListBox1");
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  // The position argument is worked out from the client width: 400 - 224 - 16 = 160 for OK and 400
  // - 112 - 8 = 280 for Cancel.
  Btn_OK = Add_Panel_Button("Btn_OK", Client_Width - 2 * 112 - 16);
  Btn_Cancel = Add_Panel_Button("Btn_Cancel", Client_Width - 112 - 8);
  Set_Client_Size(Client_Width, Client_Height);
  // Must come after Set_Client_Size, because the list's size is taken from the dialog's current
  // width and height.
  Fit_List_To_Client();
  L_SW_Code->setText(QString::fromStdString(SW_Code));
  connect(ListBox1, &QListWidget::currentRowChanged, this, &TFOpenConf::ListBox1Click);
  connect(Btn_OK, &QPushButton::clicked, this, &TFOpenConf::Btn_OKClick);
  connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  Set_Lang();
}

void TFOpenConf::Set_Lang()
{
  setWindowTitle(Q(Lang(30)));
  L_SW_Desc->setText(Q(Lang(31)));
  Label1->setText(Q(Lang(32)));
  Btn_OK->setText(Q(Lang(33)));
  Btn_Cancel->setText(Q(Lang(34)));
}

void TFOpenConf::FormShow()
{
  SL = Load_Existing_Configuration(Dir_Projects);
  // Blocks currentRowChanged while the list is rebuilt, so ListBox1Click does not run on the way;
  // Name_Conf is set directly at the end instead.
  const QSignalBlocker quiet(ListBox1);
  ListBox1->clear();
  for (const std::string& name : SL) ListBox1->addItem(QString::fromStdString(name));
  int selected = Search_Open_Conf(SL, Current_Project_Folder());
  // A negative result means the open project is not in the list, so the first folder is chosen.
  // With no folders the index stays negative, nothing is selected and Name_Conf becomes empty.
  if (selected < 0 && !SL.empty()) selected = 0;
  ListBox1->setCurrentRow(selected);
  Name_Conf = selected < 0 ? std::string() : SL[static_cast<size_t>(selected)];
}

void TFOpenConf::resizeEvent(QResizeEvent* event)
{
  Dialog_Frame::resizeEvent(event);
  Fit_List_To_Client();
}

void TFOpenConf::Fit_List_To_Client()
{
  // At the initial 424 pixels of height the list is 424 - Button_Panel_Height - 8 - 94 pixels
  // tall.
  ListBox1->setGeometry(Margin, List_Top, width() - 2 * Margin, height() - Button_Panel_Height - Margin / 2 - List_Top);
}

void TFOpenConf::ListBox1Click(int row)
{
  // A row of -1 (selection cleared) or past SL's end leaves the previous Name_Conf unchanged.
  if (row >= 0 && row < static_cast<int>(SL.size())) Name_Conf = SL[static_cast<size_t>(row)];
}

void TFOpenConf::Btn_OKClick()
{
  if (Name_Conf.empty()) {
    reject();
    return;
  }
  accept();
}
