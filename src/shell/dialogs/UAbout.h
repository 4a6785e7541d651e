#pragma once
// The About box: which gateway model, software code, version and manual this program belongs to, with
// a link to the maker's web site. Its texts are fixed English texts, whatever the language.
#include <QDialog>
#include <functional>
#include <string>

class QLabel;
class QPushButton;
class QToolButton;

struct About_Row {
  std::string description;
  std::string software_code;
  std::string version;
  std::string document_code;
};

// The About box's values for a model; a model outside the table is shown as model 0.
About_Row About_Info(int model_type);

class TFAbout : public QDialog {
  Q_OBJECT
 public:
  explicit TFAbout(QWidget* parent = nullptr);

  // Opens a web address or mail link; the desktop's handler unless replaced.
  std::function<bool(const std::string&)> Link_Opener;

  QToolButton* Image1;
  QLabel* L_Title;
  QLabel* L_Desc;
  QLabel* L_Code_Caption;
  QLabel* L_Code;
  QLabel* L_Version_Caption;
  QLabel* L_Version;
  QLabel* L_Doc_Caption;
  QLabel* L_Doc_Code;
  QLabel* Label4;  // the maker's web address
  QLabel* Label5;  // the maker's mail address, never shown
  QPushButton* Btn_OK;

  // Shows the values of Model_Type.
  void Show_Model_Texts();
  void Label4Click();
  void Label5Click();

 protected:
  void showEvent(QShowEvent* event) override;
};

extern TFAbout* FAbout;
