// The USB updater: writes firmware and bank files into the gateway through its serial bootloader.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  QWidget window;
  window.setObjectName("FUpdate");
  window.show();
  return app.exec();
}
