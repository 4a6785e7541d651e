/*
 * Turns the target into a URL and lets QDesktopServices open it.
 */
#include "platform/qt/Desktop_Link.h"

#include <QDesktopServices>
#include <QUrl>

bool Open_Link(const std::string& target) { return QDesktopServices::openUrl(QUrl(QString::fromStdString(target))); }
