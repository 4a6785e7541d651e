#pragma once
// The window's save dialogs: each a file dialog of its own, named like its component, that asks for a
// file to write in a given folder. Its own dialog (not the desktop's) so that it behaves alike
// everywhere; a file that exists is replaced without a question, as the callers decide.
#include <QFileDialog>
#include <optional>
#include <string>

// A save dialog under `parent` named `name`; `default_suffix` (without the dot) is added to a typed
// name without one.
QFileDialog* Make_Save_Dialog(QWidget* parent, const char* name, const QString& default_suffix = {});

// Shows the dialog modally with this filter ("Text (*.txt)"), proposed file name and initial folder.
// The confirmed path, nothing after Cancel.
std::optional<std::string> Run_Save_Dialog(QFileDialog* dialog, const std::string& filter, const std::string& file_name,
                                           const std::string& folder);
