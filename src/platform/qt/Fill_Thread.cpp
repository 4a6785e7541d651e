#include "platform/qt/Fill_Thread.h"

#include <QSemaphore>
#include <QThreadPool>

void Keep_One_Fill_Thread()
{
  QThreadPool* pool = QThreadPool::globalInstance();
  pool->setMaxThreadCount(1);
  pool->setExpiryTimeout(-1);  // for the threads started from now on: the one below
  QSemaphore running;
  pool->start([&running] { running.release(); });
  running.acquire();
}
