# The app shell end to end: splash, the menu after about two seconds, the quit dialog, the settings
# sliders and a transition to the dress-up screen.
frames 2
expect Canvas/Splash active true
expect @statics TranzitionOutNew.NameScene Menu
wait 1.5
expect Canvas/Splash active true
wait 0.7
expect @statics SoundManager.instance SoundManager
expect Canvas/MenuShell active true
# Back opens the quit dialog; No closes it.
key back
frames 1
expect Canvas/Background/MenuClose/Dialog active true
screenshot shell-quit.png
tap Canvas/Background/MenuClose/Dialog/Panel/No
expect Canvas/Background/MenuClose/Dialog active false
# Settings: the sliders set the volumes (taps a quarter and three quarters of the way across).
tap Canvas/MenuShell/SettingsButton
frames 1
expect Canvas/MenuShell/Settings active true
screenshot shell-settings.png
expect Canvas/MenuShell/Settings/Panel/MusicSlider Slider.value 1
tap-at 365 890
expect @statics SoundManager.MusicVolume 0.25
expect SoundManager AudioSource.volume 0.25
tap-at 715 730
expect @statics SoundManager.SoundVolume 0.75
tap Canvas/MenuShell/Settings/Panel/Close
expect Canvas/MenuShell/Settings active false
# A transition shows its overlay first, then the dress-up screen arrives (no advert from the menu).
expect Canvas/Transition active false
expect Canvas/Transition Tranzition.PlayAdd false
tap Canvas/Play
expect Canvas/Transition active true
expect @ scene Menu
frames 3
screenshot shell-transition.png
expect @ads interstitialShowing false
wait 0.6
expect @ scene Dressup
expect Canvas/Transition active false
quit
