// Greys out locked icons and disabled buttons.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/namespaces.h"

namespace VorqUI::UGUIGrey {

inline void SetGreyMaterail(Graphic& graphic, bool grey) { graphic.Grey = grey; }
inline bool IsGrey(const Graphic& graphic) { return graphic.Grey; }

// Every image on and below the object.
inline void SetGreyMaterailAll(SceneObject& object, bool grey) {
  for (Image* image : object.GetComponentsInChildren<Image>()) image->Grey = grey;
}

inline void SetBtnDisableGrey(Button& button, bool enable) {
  button.Interactable = enable;
  SetGreyMaterailAll(button.Object(), !enable);
}

}  // namespace VorqUI::UGUIGrey
