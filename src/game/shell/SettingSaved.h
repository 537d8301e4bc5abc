#pragma once
// Tells the player, with a toast, when the settings change just made could not be written to the
// preferences file (a full or read-only disk): the change holds for this run only. Used by the settings
// dialog, the volume sliders, the rate answer and the advert choice.
namespace zel::game {

inline constexpr const char* kSettingNotSavedText = "Your setting could not be saved: it lasts until you quit";

// Call right after the change; nothing happens when its write went through.
void TellIfSettingNotSaved();

}  // namespace zel::game
