/*
 * Creates a save dialog drawn by Qt itself. Each run then sets the filter, folder and proposed
 * name before showing the dialog modally.
 */
#include "platform/qt/Save_Dialog.h"

QFileDialog* Make_Save_Dialog(QWidget* parent, const char* name, const QString& default_suffix)
{
  auto* dialog = new QFileDialog(parent);
  dialog->setObjectName(name);
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setDefaultSuffix(default_suffix);
  return dialog;
}

std::optional<std::string> Run_Save_Dialog(QFileDialog* dialog, const std::string& filter, const std::string& file_name,
                                           const std::string& folder)
{
  dialog->setNameFilter(QString::fromStdString(filter));
  dialog->setDirectory(QString::fromStdString(folder));
  dialog->selectFile(QString::fromStdString(file_name));
  // Cancel, or an accepted dialog with no file selected, yields no path; otherwise the first
  // selected file is returned.
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
  return dialog->selectedFiles().front().toStdString();
}
