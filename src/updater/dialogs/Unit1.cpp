/*
 * Builds the update window with one of two faces chosen from the parsed arguments. The automatic
 * face has three status lines and a progress bar; the service panel is a yellow frame of buttons.
 * On the automatic face a start timer runs the whole Auto_Update_Sequence on the window's thread
 * once, then sets the exit code and emits Sequence_Finished. T_Auto polls the engine's progress
 * fields until it is idle, and Timer1 shows its diagnosis each second. On the service panel, Init
 * creates and starts the engine, and the other buttons check protection, pick a file, make a
 * request and hand the engine to the progress window.
 */
#include "updater/dialogs/Unit1.h"

#include "platform/File_Io.h"
#include "platform/Message_Box.h"
#include "platform/qt/Dialog_Frame.h"
#include "updater/dialogs/progress.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cstdio>

namespace {

// Periods in the clock's milliseconds; the constructor turns them into wall-clock timer intervals
// with Wall_Ms.
constexpr int Start_Delay_Ms = 300;
constexpr int Progress_Tick_Ms = 100;
constexpr int Diagnosis_Tick_Ms = 1000;

QLabel* Make_Label(QWidget* parent, const char* name, const char* text, int left, int top, int width)
{
  // Every label has a fixed height of 16.
  QLabel* label = Place<QLabel>(parent, name, left, top, width, 16);
  label->setText(text);
  return label;
}

QPushButton* Make_Button(QWidget* parent, const char* name, const char* caption, int left, int top)
{
  // Every button is 130 × 25 and created hidden.
  QPushButton* button = Place<QPushButton>(parent, name, left, top, 130, 25);
  button->setText(caption);
  button->hide();
  return button;
}

void Apply_Look(QLabel* label, const Status_Look& look)
{
  label->setText(QString::fromStdString(look.text));
  QPalette palette = label->palette();
  // The look's colour is applied as the label's text colour.
  palette.setColor(QPalette::WindowText, QColor::fromRgb(look.rgb));
  label->setPalette(palette);
}

// The engine requests of the service panel's file operations: program or external memory, one section.
std::function<int(Tarm_SER&)> Read_Request(bool program, int section)
{
  // Dim 0 makes the engine read the region's default range.
  return [=](Tarm_SER& engine) { return program ? engine.read_mem_prg(section, 0) : engine.read_mem_ext(section, 0); };
}

std::function<int(Tarm_SER&)> Write_Request(bool program, int section)
{
  return [=](Tarm_SER& engine) {
    // Receives the file size, which is not used here.
    uint32_t size = 0;
    return program ? engine.write_mem_prg(section, size) : engine.write_mem_ext(section, size);
  };
}

void Centre_On_Screen(QWidget* window)
{
  // Without a primary screen the window stays where it is.
  if (QScreen* screen = QGuiApplication::primaryScreen())
    window->move(screen->availableGeometry().center() - window->rect().center());
}

}  // namespace

TFUpdate::TFUpdate(const std::vector<std::string>& arguments, TFprogress* progress, Engine_Clock& clock,
                   QWidget* parent)
    : QWidget(parent), options_(Parse_Update_Arguments(arguments)), progress_(progress), clock_(clock)
{
  setObjectName("FUpdate");
  setWindowTitle("SW94104 USB Update");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  setFont(QFont("Verdana", 8));
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(248, 247, 237));
  setPalette(palette);
  // The program's folder with a separator, used as the file dialogs' start folder.
  Exe_Folder = Program_Directory() + Path_Separator;
  // Choose_File is a replaceable member; by default it opens the file dialogs.
  Choose_File = [this](bool save) { return Default_Choose_File(save); };

  Build_Auto_Panel();
  Build_Service_Panel();

  T_Avvio_Auto = new QTimer(this);
  T_Avvio_Auto->setObjectName("T_Avvio_Auto");
  T_Avvio_Auto->setInterval(clock_.Wall_Ms(Start_Delay_Ms));
  connect(T_Avvio_Auto, &QTimer::timeout, this, &TFUpdate::T_Avvio_AutoTimer);
  T_Auto = new QTimer(this);
  T_Auto->setObjectName("T_Auto");
  T_Auto->setInterval(clock_.Wall_Ms(Progress_Tick_Ms));
  connect(T_Auto, &QTimer::timeout, this, &TFUpdate::T_AutoTimer);
  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(clock_.Wall_Ms(Diagnosis_Tick_Ms));
  connect(Timer1, &QTimer::timeout, this, &TFUpdate::Timer1Timer);
  // Timer1 runs on both faces; its handler does nothing until an engine exists.
  Timer1->start();

  if (Choose_Face(options_) == Start_Face::Service_Panel) {
    Panel_Button->show();
    Panel_Auto->hide();
    setFixedSize(442, 237);
    // A service session that makes no request exits with 0.
    exit_code_ = 0;  // nothing was requested
  } else {
    Panel_Auto->show();
    Panel_Button->hide();
    setFixedSize(402, 162);
    GPB->setValue(0);
    // The sequence starts from the timer, after the constructor has returned and the window can be
    // shown.
    T_Avvio_Auto->start();
  }
  // Both panels are resized to the chosen face's fixed size.
  Panel_Auto->setGeometry(0, 0, width(), height());
  Panel_Button->setGeometry(0, 0, width(), height());
  Centre_On_Screen(this);
}

TFUpdate::~TFUpdate()
{
  // Asks the engine to stop; joining its thread is left to the engine's destructor when engine_ is
  // destroyed.
  if (engine_) engine_->Request_Terminate();
}

void TFUpdate::Build_Auto_Panel()
{
  Panel_Auto = Place<QFrame>(this, "Panel_Auto", 0, 0, 402, 162);
  Make_Label(Panel_Auto, "L_Caption_Init", "INIT :", 24, 24, 90);
  Make_Label(Panel_Auto, "L_Caption_Firm", "FIRMWARE :", 24, 52, 90);
  Make_Label(Panel_Auto, "L_Caption_Proj", "PROJECT :", 24, 80, 90);
  QFont bold = font();
  bold.setBold(true);
  LInit = Make_Label(Panel_Auto, "LInit", "Waiting...", 120, 24, 260);
  LFirm = Make_Label(Panel_Auto, "LFirm", "Waiting...", 120, 52, 260);
  LProj = Make_Label(Panel_Auto, "LProj", "Waiting...", 120, 80, 260);
  for (QLabel* label : {LInit, LFirm, LProj}) label->setFont(bold);
  GPB = Place<QProgressBar>(Panel_Auto, "GPB", 24, 116, 354, 18);
  GPB->setRange(0, 100);
  L_Version = Make_Label(Panel_Auto, "L_Version", "Ver. 1.200", 310, 4, 88);
  // Hidden; T_AutoTimer keeps it showing the engine's degub counter.
  L_Debug = Make_Label(Panel_Auto, "L_Debug", "", 24, 140, 200);
  L_Debug->hide();
}

void TFUpdate::Build_Service_Panel()
{
  Panel_Button = Place<QFrame>(this, "Panel_Button", 0, 0, 442, 237);
  Panel_Button->setAutoFillBackground(true);
  QPalette palette = Panel_Button->palette();
  palette.setColor(QPalette::Window, QColor(255, 255, 0));
  Panel_Button->setPalette(palette);

  Button2 = Make_Button(Panel_Button, "Button2", "Init", 8, 8);
  Button12 = Make_Button(Panel_Button, "Button12", "Read Protection", 8, 38);
  Button5 = Make_Button(Panel_Button, "Button5", "Read program memory", 150, 8);
  Button6 = Make_Button(Panel_Button, "Button6", "Write program memory", 150, 38);
  Button3 = Make_Button(Panel_Button, "Button3", "Read ext mem PG", 150, 68);
  Button7 = Make_Button(Panel_Button, "Button7", "Write ext mem PG", 150, 98);
  Button8 = Make_Button(Panel_Button, "Button8", "Read ext mem Var", 150, 128);
  Button10 = Make_Button(Panel_Button, "Button10", "Write ext mem Var", 150, 158);
  Button9 = Make_Button(Panel_Button, "Button9", "Read ext mem Page", 292, 8);
  Button11 = Make_Button(Panel_Button, "Button11", "Write ext mem Page", 292, 38);
  // The page buttons are disabled and have no click handler.
  Button9->setEnabled(false);
  Button11->setEnabled(false);
  Button1 = Make_Button(Panel_Button, "Button1", "Del ext memory", 292, 68);
  BitBtn1 = Make_Button(Panel_Button, "BitBtn1", "Reset", 292, 98);
  Button4 = Make_Button(Panel_Button, "Button4", "Button4", 292, 128);

  CB_ComPort = Place<QComboBox>(Panel_Button, "CB_ComPort", 8, 100, 130, 22);
  CB_ComPort->setEditable(true);
  // Port choices Com1 to Com10; the box is editable, and Auto_Update writes the port from the
  // options into it.
  for (int i = 1; i <= 10; ++i) CB_ComPort->addItem(QString("Com%1").arg(i));
  CB_ComPort->setCurrentIndex(0);
  CB_ComPort->hide();
  Make_Label(Panel_Button, "Label2", "Com Port:", 8, 82, 130)->hide();
  Label1 = Make_Label(Panel_Button, "Label1", "", 8, 130, 130);
  Label9 = Make_Label(Panel_Button, "Label9", "", 8, 150, 130);
  Label3 = Make_Label(Panel_Button, "Label3", "", 8, 210, 300);
  Make_Label(Panel_Button, "Label4", "", 8, 190, 130)->hide();
  for (QLabel* label : {Label1, Label9, Label3}) label->hide();

  connect(Button2, &QPushButton::clicked, this, &TFUpdate::Button2Click);
  connect(Button12, &QPushButton::clicked, this, &TFUpdate::Button12Click);
  connect(Button5, &QPushButton::clicked, this, &TFUpdate::Button5Click);
  connect(Button6, &QPushButton::clicked, this, &TFUpdate::Button6Click);
  connect(Button3, &QPushButton::clicked, this, &TFUpdate::Button3Click);
  connect(Button7, &QPushButton::clicked, this, &TFUpdate::Button7Click);
  connect(Button8, &QPushButton::clicked, this, &TFUpdate::Button8Click);
  connect(Button10, &QPushButton::clicked, this, &TFUpdate::Button10Click);
  connect(Button1, &QPushButton::clicked, this, &TFUpdate::Button1Click);
  connect(BitBtn1, &QPushButton::clicked, this, &TFUpdate::BitBtn1Click);
  connect(Button4, &QPushButton::clicked, this, &TFUpdate::Button4Click);
}

// ---- automatic face ----

void TFUpdate::Show_State(int init, int firmware, int project)
{
  Status_Look init_look = Look_Of(Status_Line::Init, init);
  Status_Look firmware_look = Look_Of(Status_Line::Firmware, firmware);
  Status_Look project_look = Look_Of(Status_Line::Project, project);
  Apply_Look(LInit, init_look);
  Apply_Look(LFirm, firmware_look);
  Apply_Look(LProj, project_look);
  // The status lines also go to standard output, so that scripts can follow an update.
  std::printf("INIT : %s | FIRMWARE : %s | PROJECT : %s\n", init_look.text.c_str(), firmware_look.text.c_str(),
              project_look.text.c_str());
  std::fflush(stdout);
  // Lets the labels repaint, since the sequence blocks the window's thread.
  Process_Messages();
}

void TFUpdate::Process_Messages()
{
  QCoreApplication::processEvents();
}

void TFUpdate::Clear_Progress()
{
  GPB->setValue(0);
}

void TFUpdate::Follow_Progress()
{
  T_Auto->start();
}

bool TFUpdate::Following_Progress() const
{
  return T_Auto->isActive();
}

void TFUpdate::T_Avvio_AutoTimer()
{
  // Stopped at once so the sequence starts only once.
  T_Avvio_Auto->stop();
  if (!closing_) Auto_Update();
}

void TFUpdate::Auto_Update()
{
  CB_ComPort->setEditText(QString::fromStdString(options_.Com_Port));
  // The engine is created only here on the automatic face, so the timers do nothing before this.
  engine_ = std::make_unique<Tarm_SER>(clock_);
  Auto_Update_Sequence sequence(*engine_, *this, clock_);
  // Runs synchronously; the window stays alive only through Process_Messages.
  bool ok = sequence.Run(options_);
  exit_code_ = ok ? 0 : 1;
  sequence_ended_ = true;
  std::printf("SEQUENCE END : %s\n", ok ? "OK" : "FAILED");
  std::fflush(stdout);
  emit Sequence_Finished(ok);
}

void TFUpdate::T_AutoTimer()
{
  if (!engine_) return;
  // Idle is read first: the progress read after it is the operation's last, so the bar ends on it.
  bool idle = engine_->Is_Idle();
  GPB->setValue(Progress_Percent(engine_->indice_memoria.load(), engine_->indice_memoria_start.load(),
                                 engine_->indice_memoria_end.load()));
  L_Debug->setText(QString::number(engine_->degub.load()));
  // The timer stops only after the final progress has been shown.
  if (idle) T_Auto->stop();
}

void TFUpdate::Timer1Timer()
{
  if (!engine_) return;
  Label3->setText(QString("%1  %2  %3")
                      .arg(engine_->stato.load())
                      .arg(engine_->nciclo.load())
                      .arg(int{engine_->ErrorLastCommand.load()}));
}

void TFUpdate::closeEvent(QCloseEvent* event)
{
  // closing_ stops a start timer that has already fired from running the sequence.
  closing_ = true;
  T_Avvio_Auto->stop();  // a window closed before the sequence began never starts it
  if (engine_) engine_->Request_Terminate();
  if (progress_) progress_->hide();
  QWidget::closeEvent(event);
}

// ---- service panel ----

bool TFUpdate::Read_Protection()
{
  if (!engine_) return false;
  // A short-lived sequence object is used only for its protection read; the result is kept in
  // Protection_OK.
  Auto_Update_Sequence sequence(*engine_, *this, clock_);
  Protection_OK = sequence.Read_Protection();
  return Protection_OK;
}

void TFUpdate::Button2Click()
{
  // A second Init does nothing.
  if (engine_) return;  // the engine lives until the program ends
  engine_ = std::make_unique<Tarm_SER>(clock_);
  Create_Start_Thread(*engine_, CB_ComPort->currentText().toStdString(), clock_);
  // Reports the engine's port-open result as read once Create_Start_Thread returns.
  Label1->setText(engine_->res_connessione.load() == 1 ? "Initialized" : "Error in init");
}

void TFUpdate::Button12Click()
{
  if (!engine_) return;
  Label9->setText(Read_Protection() ? "OK" : "NO");
}

bool TFUpdate::Service_Protection_Test()
{
  if (Read_Protection()) return true;
  // Each service operation is refused with a warning when the protection read fails.
  Show_Message(Box_Kind::Warning, "Protection");
  return false;
}

std::string TFUpdate::Default_Choose_File(bool save)
{
  QString folder = QString::fromStdString(Exe_Folder);
  QString path = save ? QFileDialog::getSaveFileName(this, QString(), folder, "*.bin")
                      : QFileDialog::getOpenFileName(this, QString(), folder);
  // The save dialog's default extension: added when the chosen file name has none.
  if (save && !path.isEmpty() && QFileInfo(path).suffix().isEmpty()) path += ".bin";
  return path.toStdString();
}

void TFUpdate::Service_File_Operation(bool save, const std::function<int(Tarm_SER&)>& request)
{
  // Order matters: protection, then file choice; an empty path cancels before any request.
  if (!engine_ || !Service_Protection_Test()) return;
  std::string path = Choose_File(save);
  if (path.empty()) return;
  // Set before the request because the request opens filename.
  engine_->filename = path;
  // The progress window follows only a started request (result 1).
  if (request(*engine_) == 1 && progress_) progress_->Follow(engine_.get());
}

void TFUpdate::Button5Click()
{
  // Program memory, section 0, into a chosen file.
  Service_File_Operation(true, Read_Request(true, 0));
}

void TFUpdate::Button6Click()
{
  // Program memory section 0, which is the only write that also prepares the checksum record.
  Service_File_Operation(false, Write_Request(true, 0));
}

void TFUpdate::Button3Click()
{
  // External memory, section 0.
  Service_File_Operation(true, Read_Request(false, 0));
}

void TFUpdate::Button7Click()
{
  // File into external memory section 0.
  Service_File_Operation(false, Write_Request(false, 0));
}

void TFUpdate::Button8Click()
{
  // External memory, section 1.
  Service_File_Operation(true, Read_Request(false, 1));
}

void TFUpdate::Button10Click()
{
  // File into external memory section 1.
  Service_File_Operation(false, Write_Request(false, 1));
}

void TFUpdate::Button1Click()
{
  // The request's result is not shown; a busy engine just ignores the click.
  if (engine_ && Service_Protection_Test()) engine_->del_mem_ext();
}

void TFUpdate::BitBtn1Click()
{
  // Same protection check, then a board reset request.
  if (engine_ && Service_Protection_Test()) engine_->reset_scheda();
}

void TFUpdate::Button4Click()
{
  // Only when idle, because read() uses the serial line on this thread while the engine thread is
  // not using it.
  if (engine_ && engine_->Is_Idle()) engine_->read();
}
