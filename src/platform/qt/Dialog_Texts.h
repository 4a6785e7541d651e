#pragma once
// Program strings (UTF-8) as the Qt strings the forms show: Q(Lang(index)) for a language text.
#include <QString>
#include <string>

inline QString Q(const std::string& text) { return QString::fromStdString(text); }
