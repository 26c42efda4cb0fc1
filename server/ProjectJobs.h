// A server job of the project pane, its dialogs and the works manager, run
// modally with its parameters in slot order.
#pragma once

#include <initializer_list>
#include <string>

struct JobArg {
  JobArg(int value) : text(std::to_string(value)) {}
  JobArg(std::string value) : text(std::move(value)) {}
  JobArg(const char* value) : text(value ? value : "") {}
  std::string text;
};

// 1 when the job succeeded, else 0 (the code is in the record's last error).
int RunProjectJob(int requestCode, std::initializer_list<JobArg> args);
