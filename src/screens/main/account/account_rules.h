// What the account screen checks before it sends anything. Each check gives the tip for the first fault it finds.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace UI {

using InputFault = std::optional<std::string>;

InputFault CheckLogin(bool agreed, std::string_view username, std::string_view password);
InputFault CheckRegistration(bool agreed, std::string_view username, std::string_view password,
                             std::string_view repeated);
InputFault CheckCard(std::string_view name, std::string_view number);

}  // namespace UI
