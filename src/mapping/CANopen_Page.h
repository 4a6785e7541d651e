#pragma once
// What the three CANopen pages share: two tables in one file, texts in one order (caption, description,
// then OK, Cancel, Delete Row, the delete question and the row prefix in consecutive texts).
#include "mapping/Table_Layout.h"

#include <string>

Page_Layout CANopen_Page(const char* form_name, const std::string* file, const char* root, Table_Layout first, Table_Layout second,
                       int caption_text, int ok_text);
