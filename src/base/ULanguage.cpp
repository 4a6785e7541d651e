#include "base/ULanguage.h"

#include <optional>
#include <string_view>

#include "base/Program_State.h"
#include "platform/Conversions.h"
#include "platform/File_Io.h"
#include "platform/Text_Decoding.h"

std::vector<std::string> Lang_Strings;
int Lang_Count = 0;
std::string Language_Name = "English";

namespace {

constexpr std::string_view Comment_Mark = "/#/";
constexpr std::string_view Pilcrow = "\xC2\xB6";  // U+00B6, keeps blanks at the ends of a text
constexpr std::string_view Default_Language = "English";
constexpr std::string_view Language_Extension = ".lng";

struct Language_Line {
  int index;
  std::string_view text;  // a view into the file's text
};

bool Is_Utf8_Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Removes the last character (a whole UTF-8 sequence) of `text`.
std::string_view Without_Last_Character(std::string_view text)
{
  if (text.empty()) return text;
  size_t end = text.size() - 1;
  while (end > 0 && Is_Utf8_Continuation(text[end])) --end;
  return text.substr(0, end);
}

// The index between "STR" and the first "=", without the one character right before "=".
std::optional<int> Line_Index(std::string_view line, size_t equal_sign)
{
  if (equal_sign <= 3) return std::nullopt;
  const std::string_view index_text = Trim_View(Without_Last_Character(line.substr(3, equal_sign - 3)));
  int32_t index = 0;
  if (index_text.empty() || !Try_Str_To_Int(index_text, index)) return std::nullopt;
  if (index < 0 || index >= Lang_Count || index >= static_cast<int>(Lang_Strings.size())) return std::nullopt;
  return index;
}

// The text after the first "=": comment after "/#/" cut off, "¶" marks taken away. Nothing when the
// line leaves the text as it was (no text, or only a comment).
std::optional<std::string_view> Line_Text(std::string_view line, size_t equal_sign)
{
  std::string_view text = Trim_View(line.substr(equal_sign + 1));
  if (size_t comment = text.find(Comment_Mark); comment != std::string_view::npos) text = Trim_View(text.substr(0, comment));
  if (text.empty()) return std::nullopt;
  if (text.starts_with(Pilcrow)) text.remove_prefix(Pilcrow.size());
  if (size_t end_mark = text.find(Pilcrow); end_mark != std::string_view::npos) text = text.substr(0, end_mark);
  return text;
}

// One line of a language file: "STR", the index, " = ", the text. Any other line is a comment.
std::optional<Language_Line> Read_Language_Line(std::string_view raw_line)
{
  const std::string_view line = Trim_View(raw_line);
  if (!line.starts_with("STR")) return std::nullopt;
  const size_t equal_sign = line.find('=');
  if (equal_sign == std::string_view::npos) return std::nullopt;
  std::optional<int> index = Line_Index(line, equal_sign);
  if (!index) return std::nullopt;
  std::optional<std::string_view> text = Line_Text(line, equal_sign);
  if (!text) return std::nullopt;
  return Language_Line{*index, *text};
}

std::string Language_File(std::string_view name)
{
  return Join_Path(Dir_Language, std::string(name) + std::string(Language_Extension));
}

// A language name names a file in the language folder, never a path elsewhere.
bool Is_Language_File_Name(std::string_view name)
{
  return name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos;
}

}  // namespace

void Load_Default_Language()
{
  Lang_Strings.assign(std::begin(Built_In_Texts), std::end(Built_In_Texts));
  Lang_Count = static_cast<int>(Lang_Strings.size());
}

bool Load_Language_File(const std::string& file_name)
{
  std::string content;
  if (!Read_Text_File(file_name, content)) return false;
  for (std::string_view line : Line_Views(content)) {
    if (std::optional<Language_Line> entry = Read_Language_Line(line)) {
      Lang_Strings[static_cast<size_t>(entry->index)].assign(entry->text);
    }
  }
  return true;
}

void Load_Language()
{
  Load_Default_Language();
  if (Is_Language_File_Name(Language_Name)) {
    std::string chosen = Language_File(Language_Name);
    if (File_Exists(chosen)) {
      Load_Language_File(chosen);
      return;
    }
  }
  Language_Name = std::string(Default_Language);
  std::string english = Language_File(Default_Language);
  if (File_Exists(english)) Load_Language_File(english);
}

const std::string& Lang(int index)
{
  static const std::string empty;
  if (index < 0 || index >= static_cast<int>(Lang_Strings.size())) return empty;
  return Lang_Strings[static_cast<size_t>(index)];
}
