# The menu's settings: both volume sliders moved, so the preferences are written twice.
frames 2
tap Canvas/MenuShell/SettingsButton
frames 1
tap-at 365 890
expect @statics SoundManager.MusicVolume 0.25
tap-at 715 730
expect @statics SoundManager.SoundVolume 0.75
quit
