/*
 * Asks a web server, through one blocking HTTP GET, for the version answer of a model and compares
 * it with the model's own version. Version_Request builds the request, Query_Version_Answer runs
 * it in a local event loop bounded by a deadline and a size cap, and Succeeded decides whether the
 * body is read at all. Check_Version passes the decoded answer to Is_Newer_Version.
 */
#include "shell/dialogs/Version_Check.h"

#include "base/USetting.h"
#include "platform/Text_Decoding.h"
#include "shell/Main_Steps.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {

// A version answer is a short line; anything longer is not one.
constexpr qint64 Longest_Answer = 64 * 1024;

QNetworkRequest Version_Request(const Version_Server& server, int model_type)
{
  QNetworkRequest request(QUrl(QString::fromStdString(server.base_url + Version_Query_Path(model_type))));
  // Cookies are neither loaded nor saved automatically, so no state from earlier replies goes out
  // with the question.
  request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
  request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
  request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
  request.setTransferTimeout(server.timeout_ms);
  return request;
}

bool Succeeded(const QNetworkReply& reply)
{
  const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  return reply.error() == QNetworkReply::NoError && status >= 200 && status < 300;
}

}  // namespace

Version_Server Maker_Version_Server() { return {Maker_Web_Host, 10000}; }

std::string Query_Version_Answer(const Version_Server& server, int model_type)
{
  // The nested event loop below can run code that asks again; such a second call returns empty
  // text at once instead of opening a second loop.
  static bool asking = false;
  if (asking) return "";
  asking = true;

  QNetworkAccessManager manager;
  QNetworkReply* reply = manager.get(Version_Request(server, model_type));
  QEventLoop loop;
  QTimer deadline;
  deadline.setSingleShot(true);
  // The deadline and the size cap both end the request through abort, which still emits finished,
  // so the loop below always quits.
  QObject::connect(&deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
  QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
    if (received > Longest_Answer) reply->abort();
  });
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  deadline.start(server.timeout_ms);
  // A reply may already be finished here; exec would then wait for a finished signal that has
  // already been sent.
  if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);

  std::string answer;
  // On any network error or a status outside 200..299 the answer stays empty, and Is_Newer_Version
  // receives that empty text.
  if (Succeeded(*reply)) answer = Decode_Text(reply->readAll().toStdString());
  delete reply;
  asking = false;
  return answer;
}

bool Check_Version(const Version_Server& server, int model_type)
{
  return Is_Newer_Version(Model_Info(model_type).version, Query_Version_Answer(server, model_type));
}
