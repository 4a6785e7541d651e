/*
 * Builds the layout shared by the CANopen pages, deriving most text indexes from two base indexes
 * in a fixed order. For example, ok_text 100 gives Cancel 101, Delete 102, the delete question 103
 * and the row prefix 104.
 */
#include "mapping/CANopen_Page.h"

#include <utility>

Page_Layout CANopen_Page(const char* form_name, const std::string* file, const char* root, Table_Layout first, Table_Layout second,
                       int caption_text, int ok_text)
{
  Page_Layout page;
  page.form_name = form_name;
  page.file = file;
  page.root = root;
  page.tables = {std::move(first), std::move(second)};
  page.caption_text = caption_text;
  // The description text always directly follows the caption text.
  page.description_text = caption_text + 1;
  page.ok_text = ok_text;
  page.cancel_text = ok_text + 1;
  page.delete_text = ok_text + 2;
  page.delete_question = ok_text + 3;
  page.row_prefix = ok_text + 4;
  return page;
}
