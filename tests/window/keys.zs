# Keys sent to a real window (run by run.sh under Xvfb): run.sh waits for each "ready" screenshot and then
# types the keys its table gives for it, while the game runs on at its own pace.
wait 3
expect Canvas/MenuShell/Consent active true
screenshot ready-1.png
# Keys: Tab Tab Tab Return (the first Tab shows the ring on the policy link; No is the third).
wait 3
expect @ads consent non-personalised
expect Canvas/MenuShell/Consent active false
expect @ focus Canvas/MenuShell/Music
screenshot ready-2.png
# Keys: Tab Tab Tab Return, then six Tabs and Return twice: the settings dialog, text size to 150 %.
wait 5
expect Canvas/MenuShell/Settings active true
expect Canvas/MenuShell/Settings/Panel/TextSize/Label Text.text "Text size: 150 %"
expect @ focus Canvas/MenuShell/Settings/Panel/TextSize
screenshot window-settings-150.png
screenshot ready-3.png
# Keys: Shift+Tab to the policy link, Up twice to the effects slider, Left twice.
wait 3
expect @ focus Canvas/MenuShell/Settings/Panel/EffectsSlider
expect @statics SoundManager.SoundVolume 0.8
screenshot window-slider.png
screenshot ready-4.png
# The mouse moves: the ring hides.
wait 2
expect @ focus null
screenshot window-mouse.png
