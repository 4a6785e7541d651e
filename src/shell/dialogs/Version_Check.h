#pragma once
// The question to the maker's web server whether a newer version of this model's software exists.
#include "base/Model_Table.h"

#include <string>

struct Version_Server {
  std::string base_url;  // scheme and host, such as "https://www.veltrano.com"
  int timeout_ms = 10000;
};

// The maker's server with the time-out that keeps a silent server from holding the program.
Version_Server Maker_Version_Server();

// The server's answer to the version question of `model_type`, or an empty text when the request
// fails: no connection, an error status, a time-out or an answer too long to be a version. Blocks
// user input until it returns; while one question runs, another one gets an empty answer at once.
std::string Query_Version_Answer(const Version_Server& server, int model_type);

// True when the server reports a version newer than the model's current one.
bool Check_Version(const Version_Server& server = Maker_Version_Server(), int model_type = Model_Type);
