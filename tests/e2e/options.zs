# Text size and reduced motion chosen in the settings dialog, with the keys: every text of the menu, the
# dialog and the dress-up screen at 150 %, and a put-on that plays no sparkles.
wait 3
tap Canvas/MenuShell/SettingsButton
tap Canvas/MenuShell/Settings/Panel/TextSize
wait 0.5
tap Canvas/MenuShell/Settings/Panel/TextSize
expect Canvas/MenuShell/Settings/Panel/TextSize/Label Text.text "Text size: 150 %"
wait 0.5
tap Canvas/MenuShell/Settings/Panel/Motion
expect Canvas/MenuShell/Settings/Panel/Motion/Label Text.text "Reduce motion: on"
# The ring comes with the first key, on the dialog's first control; Shift+Tab walks back round the rows at the
# bottom (language, adverts, motion) to the text size row.
key tab
key shift+tab
key shift+tab
key shift+tab
key shift+tab
expect @ focus Canvas/MenuShell/Settings/Panel/TextSize
screenshot options-1-settings-150.png
tap Canvas/MenuShell/Settings/Panel/Close
expect @ focus null
screenshot options-2-menu-150.png
tap Canvas/Play
wait 1.5
tap Canvas/TabView/Tabs/Tab3
tap Canvas/ItemPanel/StripBox/Strip/Item5
expect @wardrobe Caracter.0.IDP.0.3 5
expect Canvas/Sparkles/Sparkle1 ParticleEffect.playing false
expect Canvas/Sparkles/Sparkle1 ParticleEffect.plays 0
frames 2
screenshot options-3-dressup-150.png
