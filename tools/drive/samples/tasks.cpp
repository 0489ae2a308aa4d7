/*
 * Pairs the task dialog's name with a function that takes the fast hook reward before opening it.
 */
#include "client/client.h"
#include "client/heroes/game_module.h"
#include "drive/samples.h"
#include "screens/modes/tasks/task_dialog.h"

namespace Drive {
namespace {

const Sample kTasks("UI/TaskDialog", [] {
  GameClient::Client::Ins()->Game->GetFastHookReward();
  UI::TaskDialog::Show();
});

}  // namespace
}  // namespace Drive
