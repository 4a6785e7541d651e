/*
 * Asks for the CSV file of the BACnet object map in Qt's own save dialog, without the overwrite
 * question. An empty string means the user cancelled or chose nothing.
 */
#include "mapping/dialogs/UBACnet_Objects_Map_Dialog.h"

#include "shell/dialogs/Dialog_Texts.h"

#include <QFileDialog>

std::string Choose_Object_Map_File(QWidget* owner, const std::string& initial_folder)
{
  QFileDialog SD1(owner, QString(), Q(initial_folder), "CSV (MS-DOS) (*.csv)");
  SD1.setObjectName("SD1");
  SD1.setAcceptMode(QFileDialog::AcceptSave);
  SD1.setFileMode(QFileDialog::AnyFile);
  SD1.setOption(QFileDialog::DontUseNativeDialog);
  SD1.setOption(QFileDialog::DontConfirmOverwrite);
  if (SD1.exec() != QDialog::Accepted || SD1.selectedFiles().isEmpty()) return "";
  return SD1.selectedFiles().first().toStdString();
}
