// The window of a failed start: a title, the message and a button that ends the game.
#pragma once

#include <string>

#include "app/start_failure.h"
#include "engine/scene/component.h"

namespace Engine {
class Text;
}

namespace App {

class StartFailureWindow : public Engine::Component {
 public:
  // Builds it from the template "Start/StartFailure", with the faces of the language.
  static void Open(const StartMessage& message, const std::string& language);

  void Bind(Engine::Binder& bind) override;

 private:
  void OnClose();

  Engine::Handle<Engine::Text> title;
  Engine::Handle<Engine::Text> content;
  Engine::Handle<Engine::Text> caption;
};

}  // namespace App
