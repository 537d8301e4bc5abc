/*
 * Checks the result of the latest preferences write and, if it failed, shows a short translated
 * toast through the gallery service when there is one.
 */
#include "game/shell/SettingSaved.h"

#include "engine/core/Catalogue.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/Services.h"
#include "engine/storage/Prefs.h"

namespace zel::game {

void TellIfSettingNotSaved() {
    if (Prefs::Get().LastWrite()) return;
    if (auto* g = GetServices().gallery) g->ShowToast(Tr(kSettingNotSavedText), GalleryHelper::ToastLength::Short);
}

}  // namespace zel::game
