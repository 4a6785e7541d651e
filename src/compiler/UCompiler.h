#pragma once
// The configuration compiler: turns the open project's files into the bank files that the gateway
// loads, all built in memory first; then writes them into the project's "bin" folder.
#include "compiler/Bank_Bytes.h"

#include <optional>
#include <string>

struct Bank_Images {
  Byte_Image bank;          // "bank.bin": header and station area
  std::string second_name;  // "bank2.bin", "bank_can.bin", or empty for the models without a second file
  Byte_Image second;
};

// Either the images or the message of the failure that stopped the compile.
struct Compile_Result {
  std::optional<Bank_Images> images;
  std::string failure;
  bool Ok() const { return images.has_value(); }
};

inline constexpr std::size_t Max_Bank_Size = 0x10000;  // from 0x68000 up to the identity word at 0x78000

// Every model but 11 and 12.
Compile_Result Create_Bank(int model, const std::string& project_folder);
// The CAN models 11 and 12.
Compile_Result Create_Bank_CAN(int model, const std::string& project_folder);
// The model's compiler (Create_Bank or Create_Bank_CAN).
Compile_Result Compile_Project(int model, const std::string& project_folder);

// Writes the images into the project's "bin" folder. Every file is first written beside its target
// and only then renamed over it, so a failed save leaves the previous files as they were. False with
// `failure` set when a file cannot be written.
bool Save_Bank_Files(const Bank_Images& images, const std::string& project_folder, std::string& failure);

// "Update Device": compiles and saves; a failure is shown in an error box. True when the files were written.
bool Compile_And_Save(int model, const std::string& project_folder);
