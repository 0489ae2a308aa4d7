/*
 * Builds the failure window from its template and ends the run when the button is pressed. Open
 * makes the object, whose fields Bind has tied to the template's texts, and then writes the
 * message into them.
 */
#include "app/start_failure_window.h"

#include "engine/assets/binder.h"
#include "engine/assets/component_type.h"
#include "engine/assets/template.h"
#include "engine/render/font.h"
#include "engine/runtime.h"
#include "engine/ui/text.h"

namespace App {
namespace {

using Engine::Font;

// The name is the one that the template uses for this component's element.
const Engine::ComponentType<StartFailureWindow> kStartFailureWindow("StartFailureWindow");

}  // namespace

void StartFailureWindow::Open(const StartMessage& message, const std::string& language) {
  // The face is chosen before any text is set. Other languages keep the font's default choice.
  if (language == "zh") Font::Choose({Font::kSimplifiedFace, true});
  if (language == "zht") Font::Choose({Font::kTraditionalFace, true});
  auto& window =
      Engine::Resources::Require<Engine::Template>("Start/StartFailure")->Instantiate().Require<StartFailureWindow>();
  window.title->SetText(message.Title);
  window.content->SetText(message.Text);
  window.caption->SetText(message.Button);
}

void StartFailureWindow::Bind(Engine::Binder& bind) {
  bind.Field("Title", title);
  bind.Field("Message", content);
  bind.Field("Caption", caption);
  bind.Action("OnClose", &StartFailureWindow::OnClose);
}

// Asks the main loop to end, upon which ShowStartFailure returns its failing status.
void StartFailureWindow::OnClose() { Engine::Runtime::Get().RequestQuit(); }

}  // namespace App
