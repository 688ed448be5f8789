// SPDX-License-Identifier: MIT

#pragma once

#include <stdexcept>
#include <string>

namespace orrimo_launcher {

// A failure whose message is meant for the user as it stands. The process entry prints it as
// one line, after the program's name unless the message is a whole line of its own, and ends
// with status 1.
class Error : public std::runtime_error {
  public:
    enum class Form { after_program_name, whole_line };

    explicit Error(const std::string& message, Form form = Form::after_program_name)
        : std::runtime_error(message), form_(form) {}

    Form form() const { return form_; }

  private:
    Form form_;
};

} // namespace orrimo_launcher
