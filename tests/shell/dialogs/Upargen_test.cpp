/*
 * Tests the communication settings page TFpargen. The page reads and writes the project's
 * pargen.xml and shows group boxes chosen by the model and, for models 7 and 9, by the BACnet
 * type. The helpers drive widgets as a user would: Type_Text sends key events, Retype selects
 * everything before typing, and Choose sets a combo box and emits activated, so that handlers
 * bound to user actions run. The fixture creates project P1 and its file paths. Open rebuilds the
 * page for a model and shows it, which is when the file is read. Recorded_Messages records each
 * message box and gives queued Yes or No answers.
 */
#include "shell/dialogs/Upargen.h"

#include "platform/Message_Box.h"
#include "shell/Pargen_Print.h"
#include "shell/Project_Folder_Fixture.h"
#include "support/Widget_Finder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <functional>

namespace {

// Sends each character as the keyboard would, so that edits, event filters and textEdited all see it.
void Type_Text(QWidget* widget, const QString& text)
{
  for (QChar ch : text) {
    // The key code is the upper-case character, as a keyboard reports it, while the event text
    // keeps the typed case; "Plant-A" therefore arrives as typed.
    const int key = ch.toUpper().unicode();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(widget, &release);
  }
}

// Replaces the field's text as a user would: select all, then type.
void Retype(QLineEdit* edit, const QString& text)
{
  edit->selectAll();
  if (text.isEmpty()) {
    // Delete on a full selection empties the field through the keyboard path; typing an empty text
    // would send no event at all.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(edit, &press);
  } else {
    Type_Text(edit, text);
  }
}

// Picks an item of a drop-down list as the user does (the list reports it as activated).
void Choose(QComboBox* combo, int index)
{
  // setCurrentIndex alone does not emit activated, which Qt raises only for user picks, so the
  // signal is emitted here.
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}

class Communication_Page : public Project_Folder_Fixture {
 protected:
  void SetUp() override
  {
    Project_Folder_Fixture::SetUp();
    Path_Project = Make_Project_Folder("P1");
    set_files();
  }

  // Creates the page for `model` and opens it on the project's "pargen.xml" as it stands.
  TFpargen* Open(int model)
  {
    Model_Type = model;
    Set_Model_Texts();
    // Each call makes a fresh page, so nothing carries over from the previous model; the
    // assignment destroys the old page.
    page_ = std::make_unique<TFpargen>();
    page_->show();
    return page_.get();
  }

  void Write_Pargen_File(const std::string& bytes) { ASSERT_TRUE(Write_File_Atomic(File_Pargen, bytes)); }

  std::string Pargen_File() const
  {
    std::string bytes;
    // A missing file reads as "<no file>", which no written file equals.
    return Read_File_Bytes(File_Pargen, bytes) ? bytes : std::string("<no file>");
  }

  template <class T>
  T* Get(const char* name)
  {
    return Find_Widget<T>(page_.get(), name);
  }
  QLineEdit* Edit(const char* name) { return Get<QLineEdit>(name); }
  void Click(const char* name) { Get<QPushButton>(name)->click(); }
  // Where a button stands in the page's client area.
  QRect On_Page(const char* name)
  {
    QPushButton* button = Get<QPushButton>(name);
    // The button's corner is mapped into page coordinates because it sits inside the button bar
    // frame.
    return QRect(button->mapTo(page_.get(), QPoint(0, 0)), button->size());
  }

  // The group boxes that the page shows, with their geometry.
  std::vector<std::tuple<std::string, int, int>> Shown_Boxes()
  {
    std::vector<std::tuple<std::string, int, int>> shown;
    for (QGroupBox* box : page_->findChildren<QGroupBox*>())
      if (!box->isHidden()) shown.emplace_back(box->objectName().toStdString(), box->y(), box->height());
    // Sorting by top edge lists the boxes from top to bottom, matching the order of the table
    // below.
    std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return std::get<1>(a) < std::get<1>(b); });
    return shown;
  }

  Recorded_Messages boxes_;
  std::unique_ptr<TFpargen> page_;
};

std::string With_BACnet_Type(int model, int type)
{
  // Starts from the model's defaults and changes only the BACnet type, returning the file text.
  Pargen_Values values = Default_Pargen(model, true);
  values.BACnet_Type = type;
  return Write_Pargen(model, values);
}

}  // namespace

TEST_F(Communication_Page, BoxesAndLayoutOfEveryModel)
{
  using Boxes = std::vector<std::tuple<std::string, int, int>>;
  struct Case {
    int model;
    int bacnet_type;
    Boxes boxes;  // below PROFIBUS Master
    int buttons_top;  // centred in the button bar along the bottom edge
    int client_height;
  };
  // Boxes stack from y 70 with a 6 pixel gap. For model 0: PROFIBUS ends at 162, Modbus runs from
  // 168 to 326, and Ethernet programming runs from 332 to 466. The page is 466 + 14 + 40 = 520
  // high, and the buttons sit 6 pixels into the 40 pixel bar at 486.
  const std::vector<Case> cases = {
      {0, 0, {{"GB_Modbus_Slave", 168, 158}, {"GB_Ethernet_Prog", 332, 134}}, 486, 520},
      {1, 0, {{"GB_Modbus_TCP_Slave", 168, 257}}, 445, 479},
      {2, 0, {{"GB_Ethernet", 168, 333}}, 521, 555},
      {3, 0, {{"GB_Ethernet", 168, 333}}, 521, 555},
      {4, 0, {{"GB_EtherNetIP", 168, 292}}, 480, 514},
      {5, 0, {{"GB_DeviceNet_Slave", 168, 159}, {"GB_Ethernet_Prog", 333, 134}}, 487, 521},
      {6, 0, {{"GB_PROFINET", 168, 281}}, 469, 503},
      {7, 0, {{"GB_BACnet_Type", 168, 57}, {"GB_BACnet", 231, 315}}, 566, 600},
      {7, 1, {{"GB_BACnet_Type", 168, 57}, {"GB_BACnet_Slave_Serial", 231, 179}, {"GB_BACnet", 416, 190}}, 626, 660},
      {7, 2, {{"GB_BACnet_Type", 168, 57}, {"GB_BACnet_Slave_Serial", 231, 179}, {"GB_BACnet", 416, 190}}, 626, 660},
      {8, 0, {{"GB_CANopen", 168, 193}, {"GB_Ethernet_Prog", 367, 134}}, 521, 555},
      {9, 0, {{"GB_BACnet_Type", 168, 57}, {"GB_BACnet_M", 231, 312}}, 563, 597},
      {9, 1, {{"GB_BACnet_Type", 168, 57}, {"GB_BACnet_Serial", 231, 245}, {"GB_BACnet_M", 482, 190}}, 692, 726},
      {9, 2, {{"GB_BACnet_Type", 168, 57}, {"GB_BACnet_Serial", 231, 147}, {"GB_BACnet_M", 384, 190}}, 594, 628},
      {10, 0, {{"GB_DeviceNet_Slave", 168, 159}}, 347, 381},
      {11, 0, {{"GB_CAN", 168, 57}, {"GB_Ethernet_Prog", 231, 134}}, 385, 419},
      {12, 0, {{"GB_CAN", 168, 57}}, 245, 279},
      {13, 0, {{"GB_CANopen", 168, 193}}, 381, 415},
  };
  for (const Case& c : cases) {
    Write_Pargen_File(With_BACnet_Type(c.model, c.bacnet_type));
    Open(c.model);
    // Every model shows the PROFIBUS master box first, at y 70 with a height of 92.
    Boxes expected = {{"GB_PROFIBUS_MASTER", 70, 92}};
    expected.insert(expected.end(), c.boxes.begin(), c.boxes.end());
    EXPECT_EQ(Shown_Boxes(), expected) << "model " << c.model << " type " << c.bacnet_type;
    const QFrame* bar = page_->P_Button;
    // The button bar spans the full width and the last 40 pixels of the page.
    EXPECT_EQ(bar->geometry(), QRect(0, c.client_height - 40, 312, 40)) << "model " << c.model << " type " << c.bacnet_type;
    // This is the bar's area inside its frame line, in page coordinates, so the buttons must not
    // overlap the line.
    const QRect inside_bar_line = bar->contentsRect().translated(bar->pos());
    for (const char* button : {"Btn_OK", "Btn_Cancel"}) {
      EXPECT_EQ(On_Page(button).top(), c.buttons_top) << "model " << c.model << " type " << c.bacnet_type;
      EXPECT_TRUE(inside_bar_line.contains(On_Page(button))) << button << " model " << c.model << " type " << c.bacnet_type;
      EXPECT_EQ(On_Page(button).size(), QSize(112, 28));
    }
    // OK covers x 71 to 182 and Cancel x 192 to 303, leaving 9 pixels between them.
    EXPECT_EQ(On_Page("Btn_OK").x(), 71);
    EXPECT_EQ(On_Page("Btn_Cancel").x(), 192);
    EXPECT_EQ(page_->size(), QSize(312, c.client_height)) << "model " << c.model << " type " << c.bacnet_type;
    // Every shown box is 296 wide at x 8, which leaves 8 pixels on each side of the 312 pixel
    // page.
    for (const auto& [name, top, height] : expected) EXPECT_EQ(Get<QGroupBox>(name.c_str())->geometry(), QRect(8, top, 296, height)) << name;
  }
}

TEST_F(Communication_Page, LayoutIsDoneWhenThePageIsCreated)
{
  // The layout is already done when the constructor returns, before any show; model 13 gives the
  // same geometry as in the table.
  Model_Type = 13;
  Set_Model_Texts();
  page_ = std::make_unique<TFpargen>();
  EXPECT_EQ(Get<QGroupBox>("GB_CANopen")->y(), 168);
  EXPECT_EQ(On_Page("Btn_OK").y(), 381);
  EXPECT_EQ(page_->size(), QSize(312, 415));
  EXPECT_EQ(Get<QLabel>("L_SW_Code")->text().toStdString(), "SW94104");
}

TEST_F(Communication_Page, Model7SerialTypesHideTheBACnetIPFields)
{
  // Type 0 is BACnet IP, and only that type shows the port, station name and device identifier
  // fields.
  for (int type : {0, 1}) {
    Write_Pargen_File(With_BACnet_Type(7, type));
    Open(7);
    const bool ip = type == 0;
    // The box title is text 398 for IP and text 48 for the serial type.
    EXPECT_EQ(Get<QGroupBox>("GB_BACnet")->title().toStdString(), Lang(ip ? 398 : 48));
    for (const char* name : {"E_BACnet_Port", "E_BACnet_Name_Station", "E_BACnet_Dev_Ident", "L_BACnet_Port", "L_BACnet_Name_Station", "L_BACnet_Dev_Ident"})
      EXPECT_EQ(!Get<QWidget>(name)->isHidden(), ip) << name << " type " << type;
    EXPECT_TRUE(Edit("E_BACnet_GAT4")->isVisible());
    // The fourth gateway field ends at the same height for both types; for the serial type it is
    // the last field, so the box ends 15 pixels below it at 190.
    EXPECT_EQ(Edit("E_BACnet_GAT4")->geometry().bottom() + 1 + 15, ip ? 190 : Get<QGroupBox>("GB_BACnet")->height());
  }
  // For IP the device identifier is the last field, and the box ends 15 pixels below it at 315.
  EXPECT_EQ(Edit("E_BACnet_Dev_Ident")->geometry().bottom() + 1 + 15, 315);
}

TEST_F(Communication_Page, Model9BoxesFollowTheType)
{
  struct Case {
    int type;
    const char* caption;
    bool ip_fields;
    bool mstp_fields;
  };
  // Type 0 shows both the IP and the mstp field sets, type 1 only the mstp set, and type 2
  // neither.
  for (const Case& c : {Case{0, " BACnet ", true, true}, Case{1, " Ethernet Update ", false, true}, Case{2, " Ethernet Update ", false, false}}) {
    Write_Pargen_File(With_BACnet_Type(9, c.type));
    Open(9);
    EXPECT_EQ(Get<QGroupBox>("GB_BACnet_M")->title().toStdString(), c.caption);
    for (const char* name : {"E_PORT", "Edit1", "E_BACnet_Dev_Ide"}) EXPECT_EQ(!Get<QWidget>(name)->isHidden(), c.ip_fields) << name;
    for (const char* name : {"E_BACnet_Ser_ID", "E_BACnet_Ser_MaxMaster", "E_BACnet_Ser_MaxInfoFrames", "L_BACnet_Ser_MaxMaster"})
      EXPECT_EQ(!Get<QWidget>(name)->isHidden(), c.mstp_fields) << name;
  }
  // For type 2 the serial box shrinks to 147, ending 15 pixels below the station name field.
  EXPECT_EQ(Edit("E_BACnet_Ser_Name_Station")->geometry().bottom() + 1 + 15, 147);
  EXPECT_EQ(Get<QGroupBox>("GB_BACnet_Type")->title().toStdString(), " BACnet Type ");
  EXPECT_EQ(Get<QGroupBox>("GB_BACnet_Serial")->title().toStdString(), " BACnet ");

  // A change of the type lays the boxes out at once.
  Choose(Get<QComboBox>("CB_BACnet_Type"), 1);
  EXPECT_TRUE(boxes_.shown.empty());
  EXPECT_TRUE(page_->Is_Change);
  // Type 1 for model 9 puts the buttons at 692, as in the layout table.
  EXPECT_EQ(On_Page("Btn_OK").y(), 692);
}

TEST_F(Communication_Page, Model7RefusesBACnetPTPAndFallsBackToBACnetIP)
{
  Write_Pargen_File(With_BACnet_Type(7, 1));
  Open(7);
  auto* type = Get<QComboBox>("CB_BACnet_Type");
  // Model 7 refuses type 2 with text 970 and puts the combo back to index 0, laid out as type 0
  // with the buttons at 566.
  Choose(type, 2);
  EXPECT_EQ(boxes_.shown, (std::vector<Shown_Box>{{Box_Kind::Error, Lang(970)}}));
  EXPECT_EQ(type->currentIndex(), 0);
  EXPECT_EQ(On_Page("Btn_OK").y(), 566);
  EXPECT_TRUE(page_->Is_Change);

  boxes_.shown.clear();
  // Type 1 is accepted and laid out with the serial box, with the buttons at 626.
  Choose(type, 1);
  EXPECT_TRUE(boxes_.shown.empty());
  EXPECT_EQ(On_Page("Btn_OK").y(), 626);
}

TEST_F(Communication_Page, LoadingFromTheFileFiresNoUserRule)
{
  // The same type 2, when read from the file, is kept and shown without the refusal, and the page
  // is not marked changed.
  Write_Pargen_File(With_BACnet_Type(7, 2));
  Open(7);
  EXPECT_TRUE(boxes_.shown.empty());
  EXPECT_EQ(Get<QComboBox>("CB_BACnet_Type")->currentText(), "BACnet PTP");
  EXPECT_FALSE(Get<QGroupBox>("GB_BACnet_Slave_Serial")->isHidden());
  EXPECT_FALSE(page_->Is_Change);

  // A changed page that is opened again starts unchanged.
  Retype(Edit("E_Pro_ID"), "21");
  EXPECT_TRUE(page_->Is_Change);
  page_->hide();
  page_->show();
  // Showing again reads the file again, which drops the typed 21 and clears the change mark.
  EXPECT_FALSE(page_->Is_Change);
  EXPECT_EQ(Edit("E_Pro_ID")->text(), "20");
}

TEST_F(Communication_Page, OpensWithTheFileOrItsDefaults)
{
  // With no file the page shows its defaults, for example input registers ticked and PROFIBUS baud
  // 115.2K.
  Open(0);
  EXPECT_TRUE(Get<QCheckBox>("CB_Modbus_Slave_Read_IR")->isChecked());
  EXPECT_EQ(Get<QComboBox>("CB_Pro_Baud")->currentText(), "115.2K");
  EXPECT_EQ(Get<QComboBox>("CB_Mod_Baud")->currentText(), "115200");
  // An element absent from an existing file does not take the missing-file default: here the
  // input-register box is unticked and the fourth address field shows 5.
  Write_Pargen_File("<Par_Gen><Profi_ID>7</Profi_ID><Modbus_Parity>2</Modbus_Parity><Eth_IP1>10</Eth_IP1></Par_Gen>");
  Open(0);
  EXPECT_FALSE(Get<QCheckBox>("CB_Modbus_Slave_Read_IR")->isChecked());
  EXPECT_EQ(Edit("E_Pro_ID")->text(), "7");
  EXPECT_EQ(Get<QComboBox>("CB_Mod_Par")->currentIndex(), 2);
  EXPECT_EQ(Edit("E_Prog_IP1")->text(), "10");
  EXPECT_EQ(Edit("E_Prog_IP4")->text(), "5");

  Write_Pargen_File("<Par_Gen/>");
  // Model 6 shows a default station name and the fixed port 34964, which cannot be edited.
  Open(6);
  EXPECT_EQ(Edit("E_PROFINET_Name_Station")->text(), "DeviceName1");
  EXPECT_EQ(Edit("E_PROFINET_Port")->text(), "34964");
  EXPECT_FALSE(Edit("E_PROFINET_Port")->isEnabled());

  // For model 4 the port in the file is ignored; the field shows 44818 and is disabled.
  Write_Pargen_File("<Par_Gen><Eth_PORT>1</Eth_PORT></Par_Gen>");
  Open(4);
  EXPECT_EQ(Edit("E_EthNetIP_Port")->text(), "44818");
  EXPECT_FALSE(Edit("E_EthNetIP_Port")->isEnabled());

  Write_Pargen_File("<Settings><Profi_ID>9</Profi_ID></Settings>");
  Open(13);
  EXPECT_TRUE(boxes_.shown.empty()) << "another root that holds the page's elements is read as it stands";
  EXPECT_EQ(Edit("E_Pro_ID")->text(), "9");
  EXPECT_EQ(Edit("E_ID_CANopen")->text(), "5");
}

// A "pargen.xml" that the page cannot take: named when the page opens, the page showing the
// missing-file defaults; OK then asks first, No keeps the file and the page, Yes replaces the file.
TEST_F(Communication_Page, AFileThatCannotBeReadIsNamedAndReplacedOnlyAfterYes)
{
  struct Case {
    const char* file;
    std::function<std::string(int model)> bytes;  // nullptr: no file
    std::function<std::vector<Shown_Box>()> opening_boxes;
  };
  auto master_address_1 = [](int model) {
    Pargen_Values values = Default_Pargen(model, false);
    values.Profi_ID = "1";
    return Write_Pargen(model, values);
  };
  // Text 1120 followed by the file path reports a file that is not well-formed.
  auto not_well_formed = [] { return std::vector<Shown_Box>{{Box_Kind::Error, Lang(1120) + File_Pargen}}; };
  const std::vector<Case> cases = {
      {"cut in the middle", [&](int model) { const std::string whole = master_address_1(model); return whole.substr(0, whole.size() / 2); },
       not_well_formed},
      {"binary junk",
       [](int) {
         // The bytes hold embedded zeros, so the length comes from the array size minus its
         // terminator rather than from the first zero.
         static constexpr char junk[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe<\x01\x02>";
         return std::string(junk, sizeof junk - 1);
       },
       not_well_formed},
      {"another root", [](int) { return std::string("<Net_Profi><Slave><ID>1</ID></Slave></Net_Profi>"); },
       [] { return std::vector<Shown_Box>{{Box_Kind::Error, Lang(1112) + "Par_Gen" + Lang(1113) + File_Pargen}}; }},
      {"missing", nullptr, [] { return std::vector<Shown_Box>{}; }},
  };
  for (int model : {0, 7, 13}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string("model ") + std::to_string(model) + ", file " + c.file);
      // Each case starts with no file and writes its bytes only when it has any.
      std::filesystem::remove(File_Pargen);
      if (c.bytes) Write_Pargen_File(c.bytes(model));
      const std::string before = Pargen_File();
      boxes_.shown.clear();
      Open(model);
      EXPECT_EQ(boxes_.shown, c.opening_boxes());
      // Whatever the file, the page shows the missing-file defaults, for example PROFIBUS address
      // 20.
      EXPECT_EQ(Edit("E_Pro_ID")->text(), "20");
      const std::string defaults = Write_Pargen(model, Default_Pargen(model, true));

      boxes_.shown.clear();
      if (c.bytes) {
        // For a file that existed, OK first asks with text 1276; No leaves both the file and the
        // page as they are.
        boxes_.Answer_Next(Box_Answer::No);
        Click("Btn_OK");
        EXPECT_EQ(boxes_.shown, (std::vector<Shown_Box>{{Box_Kind::Confirm_Yes_No, Lang(1276)}}));
        EXPECT_TRUE(page_->isVisible()) << "No keeps the page open";
        EXPECT_EQ(Pargen_File(), before) << "No writes nothing";
        boxes_.Answer_Next(Box_Answer::Yes);
      }
      Click("Btn_OK");
      // Yes replaces the file, while a missing file is written at once without a question.
      EXPECT_EQ(boxes_.shown.size(), c.bytes ? 2u : 0u);
      EXPECT_FALSE(page_->isVisible());
      EXPECT_EQ(Pargen_File(), defaults) << "the page wrote the missing-file defaults it showed";
    }
  }
}

TEST_F(Communication_Page, FullStopMovesAlongTheAddressChain)
{
  Open(11);
  page_->activateWindow();
  QLineEdit* ip1 = Edit("E_Prog_IP1");
  ip1->setFocus();
  ip1->selectAll();
  // The full stop after 192 is not entered in the field; it moves the focus to the next address
  // field, where 168 lands.
  Type_Text(ip1, "192.");
  Type_Text(page_->focusWidget(), "168");
  EXPECT_EQ(ip1->text(), "192");
  EXPECT_EQ(page_->focusWidget(), Edit("E_Prog_IP2"));
  EXPECT_EQ(Edit("E_Prog_IP2")->text(), "168");

  struct Case {
    int model;
    const char* from;
    const char* to;  // nullptr: the focus stays
  };
  // From each field a full stop moves the focus to the listed field, or keeps it where the chain
  // ends; the model 9 fields listed here are not chained.
  const std::vector<Case> cases = {
      {11, "E_Prog_IP4", "E_Prog_SM1"},         {11, "E_Prog_SM4", nullptr},
      {1, "E_ModTCPSlave_SM4", "E_ModTCPSlave_GAT1"}, {1, "E_ModTCPSlave_GAT4", nullptr},
      {2, "E_Eth_GAT4", "E_Eth_Comp_IP1"},      {2, "E_Eth_Comp_IP4", nullptr},
      {4, "E_EthNetIP_IP2", "E_EthNetIP_IP3"},  {6, "E_PROFINET_GAT1", "E_PROFINET_GAT2"},
      {7, "E_BACnet_IP4", "E_BACnet_SM1"},      {9, "E_IP1", nullptr},
      {9, "E_SM4", nullptr},
  };
  for (const Case& c : cases) {
    Open(c.model);
    page_->activateWindow();
    QLineEdit* from = Edit(c.from);
    from->setFocus();
    const QString before = from->text();
    Type_Text(from, ".");
    // The full stop never reaches the text and does not mark the page as changed.
    EXPECT_EQ(from->text(), before) << c.from;
    EXPECT_EQ(page_->focusWidget(), c.to ? Edit(c.to) : from) << c.from;
    EXPECT_FALSE(page_->Is_Change) << c.from;
  }
}

TEST_F(Communication_Page, FailingCheckShowsItsTextAndKeepsThePageOpen)
{
  struct Case {
    int model;
    const char* field;
    const char* typed;
    int text;
  };
  // Each row gives a model, a field, the typed value and the error text expected on OK. For
  // example 4294967296 is 2^32, one past the 32-bit unsigned maximum, and the empty value fails
  // the same check.
  const std::vector<Case> cases = {
      {0, "E_Answer_Delay", "", 69},        {0, "E_Answer_Delay", "4294967296", 69},
      {1, "E_ModTCPSlave_GAT1", "300", 78}, {1, "E_ModTCPSlave_Port", "10000", 83},
      {2, "E_Eth_Comp_Port", "502", 89},    {3, "E_Eth_Comp_Port", "10000", 90},
      {4, "E_EthNetIP_NByteIN", "501", 91}, {5, "E_DN_ID", "64", 93},
      {6, "E_PROFINET_SM2", "256", 75},     {7, "E_BACnet_Dev_Ident", "65537", 406},
      {8, "E_SDO_TO_CANopen", "100001", 409}, {9, "E_PORT", "10000", 405},
      {9, "E_BACnet_Dev_Ide", "x", 406},    {10, "E_DN_ByteOUT", "456", 95},
      {11, "E_Prog_IP3", "256", 72},        {12, "E_Pro_ID", "126", 68},
      {13, "E_ID_CANopen", "0", 407},
  };
  for (const Case& c : cases) {
    Open(c.model);
    boxes_.shown.clear();
    Retype(Edit(c.field), c.typed);
    Click("Btn_OK");
    EXPECT_EQ(boxes_.shown, (std::vector<Shown_Box>{{Box_Kind::Error, Lang(c.text)}})) << "model " << c.model << " " << c.field;
    EXPECT_TRUE(page_->isVisible()) << "model " << c.model;
    EXPECT_EQ(Edit(c.field)->text().toStdString(), c.typed);
    // A failed check writes nothing, and the fixture's project starts without pargen.xml.
    EXPECT_FALSE(File_Exists(File_Pargen)) << "model " << c.model;
  }
}

TEST_F(Communication_Page, NetworkStartDelayIsCheckedOnlyWhenTicked)
{
  Open(8);
  Retype(Edit("E_NO_Delay_CANopen"), "999");
  // Ticking the network box makes the delay subject to its check, which gives text 408 for 999.
  Get<QCheckBox>("CB_Net_Ope_CANopen")->click();
  Click("Btn_OK");
  EXPECT_EQ(boxes_.shown, (std::vector<Shown_Box>{{Box_Kind::Error, Lang(408)}}));
  // Once the box is unticked again, the same 999 passes and is written to the file.
  Get<QCheckBox>("CB_Net_Ope_CANopen")->click();
  Click("Btn_OK");
  EXPECT_EQ(boxes_.shown.size(), 1u);
  EXPECT_FALSE(page_->isVisible());
  EXPECT_NE(Pargen_File().find("<CANopen_Delay>999</CANopen_Delay>"), std::string::npos);
}

TEST_F(Communication_Page, OkOnANewModel13ProjectWritesTheDefaults)
{
  Open(13);
  Click("Btn_OK");
  EXPECT_TRUE(boxes_.shown.empty());
  EXPECT_FALSE(page_->isVisible());
  EXPECT_EQ(page_->result(), QDialog::Accepted);
  // A new model 13 project writes exactly these elements, followed by a version comment after the
  // root.
  EXPECT_EQ(Pargen_File(),
            "<Par_Gen><Profi_ID>20</Profi_ID><Profi_Baud>10</Profi_Baud><CANopen_ID>5</CANopen_ID><CANopen_Baud>8</CANopen_Baud>"
            "<CANopen_Set_Operational>0</CANopen_Set_Operational><CANopen_Net_Operational>0</CANopen_Net_Operational>"
            "<CANopen_Delay>10</CANopen_Delay><CANopen_SDO_Timeout>10000</CANopen_SDO_Timeout></Par_Gen>"
            "<!--SW_VERSION = 1.000-->");
}

TEST_F(Communication_Page, OkWritesWhatThePageShows)
{
  Pargen_Values ethernet = Default_Pargen(2, true);
  ethernet.Eth_IP = {"10", "0", "0", "7"};
  ethernet.Eth_PORT = "502";
  Write_Pargen_File(Write_Pargen(2, ethernet));
  Open(6);
  Retype(Edit("E_PROFINET_Name_Station"), "Plant-A");
  // The station name is turned to lower case as it is typed.
  EXPECT_EQ(Edit("E_PROFINET_Name_Station")->text(), "plant-a");
  Get<QCheckBox>("CB_PROFINET_En_GAT")->click();
  Click("Btn_OK");
  EXPECT_TRUE(boxes_.shown.empty());
  Pargen_Values profinet = Default_Pargen(6, false);
  // Address values shared between models keep what was read from the model 2 file.
  profinet.Eth_IP = ethernet.Eth_IP;
  profinet.Eth_EN_GAT = true;
  profinet.Profinet_Name_Of_Station = "plant-a";
  EXPECT_EQ(Pargen_File(), Write_Pargen(6, profinet));

  Write_Pargen_File(Write_Pargen(9, Default_Pargen(9, true)));
  Open(9);
  Choose(Get<QComboBox>("CB_BACnet_Type"), 1);
  Retype(Edit("E_BACnet_Ser_MaxMaster"), "127");
  // The seventeen letters are cut to fifteen and turned to lower case: ABCDEFGHIJKLMNOPQ becomes
  // abcdefghijklmno.
  Retype(Edit("Edit1"), "ABCDEFGHIJKLMNOPQ");
  Choose(Get<QComboBox>("CB_BACnet_Ser_Parity"), 2);
  Click("Btn_OK");
  EXPECT_TRUE(boxes_.shown.empty());
  Pargen_Values master = Default_Pargen(9, true);
  master.BACnet_Type = 1;
  master.BACnet_Ser_MaxMaster = "127";
  master.BACnet_Device_Name = "abcdefghijklmno";
  master.BACnet_Ser_Parity = 2;
  EXPECT_EQ(Pargen_File(), Write_Pargen(9, master));
}

TEST_F(Communication_Page, CancelAsksOnlyWhenSomethingChanged)
{
  Open(13);
  Click("Btn_Cancel");
  EXPECT_TRUE(boxes_.shown.empty());
  EXPECT_FALSE(page_->isVisible());
  EXPECT_EQ(page_->result(), QDialog::Rejected);

  // Three kinds of change are tried, typed text, a ticked box and a combo pick, and each must make
  // Cancel ask.
  for (auto change : std::vector<std::function<void()>>{[&] { Retype(Edit("E_ID_CANopen"), "9"); },
                                                         [&] { Get<QCheckBox>("CB_Set_Ope_CANopen")->click(); },
                                                         [&] { Choose(Get<QComboBox>("CB_Baud_CANopen"), 2); }}) {
    page_->show();
    change();
    boxes_.shown.clear();
    boxes_.Answer_Next(Box_Answer::No);
    Click("Btn_Cancel");
    EXPECT_EQ(boxes_.shown, (std::vector<Shown_Box>{{Box_Kind::Confirm_Yes_No, Lang(971)}}));
    EXPECT_TRUE(page_->isVisible());
    boxes_.Answer_Next(Box_Answer::Yes);
    page_->reject();  // Escape and the window's close ask the same
    EXPECT_EQ(boxes_.shown.size(), 2u);
    EXPECT_FALSE(page_->isVisible());
    EXPECT_EQ(page_->result(), QDialog::Rejected);
  }
  // No way through Cancel writes the file.
  EXPECT_FALSE(File_Exists(File_Pargen));
}

TEST_F(Communication_Page, FailedSaveShowsAnErrorAndStaysOpen)
{
  Open(12);
  // The file is pointed into a folder that does not exist, so saving fails with text 1097 followed
  // by the path.
  File_Pargen = Join_Path(Join_Path(Path_Project, "gone"), "pargen.xml");
  Click("Btn_OK");
  EXPECT_EQ(boxes_.shown, (std::vector<Shown_Box>{{Box_Kind::Error, Lang(1097) + File_Pargen}}));
  EXPECT_TRUE(page_->isVisible());
}

TEST_F(Communication_Page, LanguageTexts)
{
  Lang_Strings[37] = "PB";
  Lang_Strings[38] = "Address";
  Lang_Strings[44] = "Pari";
  Lang_Strings[48] = "Net";
  Lang_Strings[53] = "GW";
  Lang_Strings[1087] = "Input registers";
  Open(0);
  EXPECT_EQ(page_->windowTitle().toStdString(), Lang(35));
  EXPECT_EQ(Get<QLabel>("L_SW_Desc")->text().toStdString(), Lang(36));
  EXPECT_EQ(Get<QGroupBox>("GB_PROFIBUS_MASTER")->title(), "PB");
  EXPECT_EQ(Get<QLabel>("L_Pro_ID")->text(), "Address");
  EXPECT_EQ(Get<QCheckBox>("CB_Modbus_Slave_Read_IR")->text(), "Input registers");
  EXPECT_EQ(Get<QCheckBox>("CB_Eth_En_GAT")->text(), "GW");
  EXPECT_EQ(Get<QGroupBox>("GB_Ethernet")->title(), "Net");
  EXPECT_EQ(Get<QGroupBox>("GB_Ethernet_Prog")->title().toStdString(), Lang(47));
  EXPECT_EQ(Get<QCheckBox>("CB_EN_GAT")->text(), "GATEWAY");
  EXPECT_EQ(Get<QPushButton>("Btn_OK")->text(), "OK");
  EXPECT_EQ(Get<QPushButton>("Btn_Cancel")->text(), "Cancel");

  auto* parity = Get<QComboBox>("CB_Mod_Par");
  // The chosen item must survive Set_Lang refilling the combo with new texts.
  Choose(parity, 1);
  Lang_Strings[44] = "Gerade";
  page_->Set_Lang();
  ASSERT_EQ(parity->count(), 3);
  EXPECT_EQ(parity->itemText(1), "Gerade");
  EXPECT_EQ(parity->currentIndex(), 1);
  // Lang_Strings was changed above; loading the defaults puts the texts back.
  Load_Default_Language();
}

TEST_F(Communication_Page, EnglishWordingOfItsMessages)
{
  // An unclosed tag, so the file is not well-formed.
  Write_Pargen_File("<Par_Gen");
  boxes_.Answer_Next(Box_Answer::No);
  Open(13);
  Click("Btn_OK");
  EXPECT_EQ(boxes_.shown,
            (std::vector<Shown_Box>{{Box_Kind::Error, "Error!! The file is not well-formed XML: " + File_Pargen},
                                    {Box_Kind::Confirm_Yes_No,
                                     "The file could not be read when the page was opened. Replace it with the values shown?"}}));
  boxes_.shown.clear();
  std::filesystem::remove(File_Pargen);

  Open(7);
  Choose(Get<QComboBox>("CB_BACnet_Type"), 2);
  Retype(Edit("E_BACnet_Port"), "10000");
  Click("Btn_OK");
  // Cancel after an edit asks with text 971; the answer No keeps the page open.
  boxes_.Answer_Next(Box_Answer::No);
  Click("Btn_Cancel");
  EXPECT_EQ(boxes_.shown, (std::vector<Shown_Box>{{Box_Kind::Error, "Error!! BACnet-PTP is not still supported"},
                                                  {Box_Kind::Error, "Error!! BACnet Port must be between 0 and 65535 and different from 10000"},
                                                  {Box_Kind::Confirm_Yes_No, "Do you want to exit without saving changes?"}}));
  EXPECT_EQ(page_->windowTitle(), "SET COMMUNICATION");
  EXPECT_EQ(Get<QGroupBox>("GB_PROFIBUS_MASTER")->title(), " PROFIBUS ");

  boxes_.shown.clear();
  Open(2);
  Retype(Edit("E_Eth_Comp_Port"), "502");
  Click("Btn_OK");
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].text, "Error!! Ethernet Companion Port must be different from Ethernet Port. ");
}

TEST_F(Communication_Page, MinimizingAndRestoringKeepsTheUsersEntries)
{
  Open(13);
  Retype(Edit("E_ID_CANopen"), "9");
  // The window system shows the page again after a minimize: that is no new opening.
  page_->setWindowState(Qt::WindowMinimized);
  page_->setWindowState(Qt::WindowNoState);
  EXPECT_EQ(Edit("E_ID_CANopen")->text().toStdString(), "9");
  // The change mark also survives, since nothing was read again.
  EXPECT_TRUE(page_->Is_Change);
}
