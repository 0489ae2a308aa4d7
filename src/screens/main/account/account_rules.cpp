#include "screens/main/account/account_rules.h"

#include "client/namespaces.h"
#include "framework/localisation/localized_util.h"
#include "framework/util/regex.h"

namespace UI {
namespace {

constexpr std::string_view kUsername = "^[a-zA-Z0-9_]{6,16}$";
// "=-_" is a range: it lets @ [ \ ] ^ through, and no hyphen.
constexpr std::string_view kPassword = "^[A-Za-z0-9+=-_.,<>?]{6,16}$";
constexpr std::string_view kLegalName = R"(^[\u4E00-\u9FA5\uf900-\ufa2d·s]{2,20}$)";
// Eighteen characters with the century and a check character, or the older fifteen digits without the century. The
// older form is also taken one digit short, as it always was; the service has the last word.
constexpr std::string_view kCardNumber =
    R"(^[1-9]\d{5}(18|19|([23]\d))\d{2}((0[1-9])|(10|11|12))(([0-2][1-9])|10|20|30|31)\d{3}[0-9Xx]$|)"
    R"(^[1-9]\d{5}\d{2}((0[1-9])|(10|11|12))(([0-2][1-9])|10|20|30|31)\d{2,3}$)";

}  // namespace

InputFault CheckLogin(bool agreed, std::string_view username, std::string_view password) {
  if (!agreed) return LocalizedUtil::T("UI_BVPASSUI_DOCHECK");
  if (username.empty()) return LocalizedUtil::T("UI_BVPASSUI_DOLOGIN");
  if (password.empty()) return LocalizedUtil::T("UI_BVPASSUI_DOLOGIN_1");
  return std::nullopt;
}

InputFault CheckRegistration(bool agreed, std::string_view username, std::string_view password,
                             std::string_view repeated) {
  if (InputFault fault = CheckLogin(agreed, username, password)) return fault;
  if (repeated.empty()) return LocalizedUtil::T("UI_BVPASSUI_DOREGISTER");
  if (!IsMatch(username, kUsername)) return LocalizedUtil::T("UI_BVPASSUI_DOREGISTER_1");
  if (!IsMatch(password, kPassword)) return LocalizedUtil::T("UI_BVPASSUI_DOREGISTER_2");
  if (repeated != password) return LocalizedUtil::T("UI_BVPASSUI_DOREGISTER_3");
  return std::nullopt;
}

InputFault CheckCard(std::string_view name, std::string_view number) {
  if (name.empty()) return LocalizedUtil::T("UI_BVPASSUI_DOBINDCARD");
  if (!IsMatch(name, kLegalName)) return LocalizedUtil::T("UI_BVPASSUI_DOBINDCARD_1");
  if (number.empty()) return LocalizedUtil::T("UI_BVPASSUI_DOBINDCARD_2");
  if (!IsMatch(number, kCardNumber)) return LocalizedUtil::T("UI_BVPASSUI_DOBINDCARD_3");
  return std::nullopt;
}

}  // namespace UI
