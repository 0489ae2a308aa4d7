// Greys out locked icons and disabled buttons.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/namespaces.h"

namespace VorqUI::UGUIGrey {

// Any graphic: an image loses its hue, a text its colour.
inline void SetGreyMaterail(Graphic& graphic, bool grey) { graphic.Grey = grey; }
inline bool IsGrey(const Graphic& graphic) { return graphic.Grey; }

// Every image on and below the object.
inline void SetGreyMaterailAll(SceneObject& object, bool grey) {
  for (Image* image : object.GetComponentsInChildren<Image>()) image->Grey = grey;
}

// The graphic itself, whatever its kind, and every image on and below its object.
inline void SetGreyMaterailAll(Graphic& graphic, bool grey) {
  SetGreyMaterail(graphic, grey);
  SetGreyMaterailAll(graphic.Object(), grey);
}

inline void SetBtnDisableGrey(Button& button, bool enable) {
  button.Interactable = enable;
  SetGreyMaterailAll(button.Object(), !enable);
}

}  // namespace VorqUI::UGUIGrey
