# A player who never chose a language reads the system's (here French, from LANG; system_language.env), and
# the preferences file stays free of it (system_language.check.sh).
# (French puts a no-break space before its ":" and "!", as the catalogue writes it.)
wait 3
expect Canvas/Title Text.text "Choisis ta star !"
tap Canvas/MenuShell/SettingsButton
expect Canvas/MenuShell/Settings/Panel/Language/Label Text.text "Langue : Français"
tap Canvas/MenuShell/Settings/Panel/TextSize
expect Canvas/MenuShell/Settings/Panel/TextSize/Label Text.text "Taille du texte : 125 %"
frames 2
screenshot system-fr-settings.png
