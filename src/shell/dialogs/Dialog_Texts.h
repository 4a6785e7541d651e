#pragma once
// Texts of the dialogs: program strings (UTF-8) and language texts as Qt strings.
#include "shell/ULanguage.h"

#include <QString>
#include <string>

inline QString Q(const std::string& text) { return QString::fromStdString(text); }
inline QString Lang_Q(int index) { return QString::fromStdString(Lang(index)); }
