# The language chosen in the settings on the menu: each press of the Language row shows the next language
# at once, on the dialog and on the menu behind it; German is kept, and the road to a stored cover reads
# German on every screen (the restart that keeps it is in languages.check.sh).
wait 3
expect Canvas/Title Text.text "Choose your star!"
tap Canvas/MenuShell/SettingsButton
expect Canvas/MenuShell/Settings/Panel/Language/Label Text.text "Language: English"
tap Canvas/MenuShell/Settings/Panel/Language
expect Canvas/MenuShell/Settings/Panel/Language/Label Text.text "Limba: Română"
expect Canvas/MenuShell/Settings/Panel/Title Text.text "Setări"
tap Canvas/MenuShell/Settings/Panel/Language
expect Canvas/MenuShell/Settings/Panel/Language/Label Text.text "Langue : Français"
expect Canvas/MenuShell/Settings/Panel/Motion/Label Text.text "Moins d'animations : non"
frames 2
screenshot languages-fr-1-settings.png
tap Canvas/MenuShell/Settings/Panel/Language
expect Canvas/MenuShell/Settings/Panel/Language/Label Text.text "Idioma: Español"
expect Canvas/MenuShell/Settings/Panel/TextSize/Label Text.text "Tamaño del texto: 100 %"
tap Canvas/MenuShell/Settings/Panel/Language
expect Canvas/MenuShell/Settings/Panel/Language/Label Text.text "Sprache: Deutsch"
expect Canvas/MenuShell/Settings/Panel/Title Text.text "Einstellungen"
expect Canvas/MenuShell/Settings/Panel/More/Caption Text.text "Mehr Spiele"
expect Canvas/MenuShell/Settings/Panel/Adverts/Label Text.text "Personalisierte Werbung: ja"
frames 2
screenshot languages-de-1-settings.png
tap Canvas/MenuShell/Settings/Panel/Close
expect Canvas/Title Text.text "Wähle deinen Star!"
expect Canvas/Shelf/Open/Caption Text.text "Meine Cover"
# The words once painted into pictures: the Play button and the girl's speech bubble.
expect Canvas/Play/Label Text.text "Spielen"
expect Canvas/MenuShell/Bubble/Line Text.text "Hallo! Lass uns einen tollen Look finden!"
frames 2
screenshot languages-de-2-menu.png

# The quit dialog, opened with Back and closed with No.
key back
expect Canvas/Background/MenuClose/Dialog/Panel/Question Text.text "Willst du das Spiel beenden?"
expect Canvas/Background/MenuClose/Dialog/Panel/Yes/Label Text.text "Ja"
expect Canvas/Background/MenuClose/Dialog/Panel/No/Label Text.text "Nein"
frames 2
screenshot languages-de-3-quit.png
tap Canvas/Background/MenuClose/Dialog/Panel/No

# Dress-up: the hints as they follow what she does, the last one before and after Next shows.
tap Canvas/Play
wait 1.5
wait 8
expect Canvas/DressupShell/Hints/Hint1/Label Text.text "Tippe auf eine Kategorie, um Kleidung für sie auszusuchen"
frames 2
screenshot languages-de-4-dressup.png
tap Canvas/TabView/Tabs/Tab2
tap Canvas/TabView/Tabs/Tab3
wait 2.5
expect Canvas/DressupShell/Hints/Hint2/Label Text.text "Tippe auf ein Teil, um es ihr anzuziehen; tippe noch mal, um es auszuziehen"
tap Canvas/ItemPanel/StripBox/Strip/Item5
wait 2.5
expect Canvas/DressupShell/Hints/Hint3/Label Text.text "Probier noch ein paar Kategorien, um ihren Look zu finden!"
frames 2
screenshot languages-de-5-dressup-hint.png
tap Canvas/TabView/Tabs/Tab4
expect Canvas/Next active true
expect Canvas/DressupShell/Hints/Hint3/Label Text.text "Fertig gestylt? Tippe auf Weiter und ab zum Fotoshooting!"
wait 0.5
tap Canvas/Next
wait 1.5

# Photo shoot: the roll's hint and count.
expect Canvas/RollHint/Box/Label Text.text "Mach 3 Fotos, um weiterzukommen"
expect Canvas/RollHint/Box/Count Text.text "0 von 3"
tap Canvas/TakePhoto
wait 1
expect Canvas/RollHint/Box/Count Text.text "1 von 3"
frames 2
screenshot languages-de-6-photo.png
tap Canvas/TakePhoto
wait 1
tap Canvas/TakePhoto
wait 1
tap Canvas/Next
wait 1.5
expect @ads interstitialShowing true
frames 2
screenshot languages-de-6b-advert.png
tap-at 1000 80

# Cover editor: the banner, the captions, and the toast of a stored cover.
expect Canvas/Banner/Label Text.text "Gestalte es, dann heb es auf"
expect Canvas/Store/Caption Text.text "Behalten"
expect Canvas/Gallery/Caption Text.text "Speichern"
expect Canvas/Revista/Empty Text.text "Tippe auf ein Foto,"
expect Canvas/Revista/EmptyNote Text.text "um es aufs Cover zu setzen"
frames 2
screenshot languages-de-7-cover-empty.png
tap Canvas/Photo2
expect Canvas/Revista/Empty active false
# A subtitle and a title: their words in German on the cover.
tap Canvas/BSubtitlu
tap Canvas/BTitlu
expect Canvas/Revista/Subtitle/Headline Text.text "10 Looks für sonnige Tage"
expect Canvas/Revista/Subtitle/Line Text.text "Probier sie alle!"
expect Canvas/Revista/Title/Issue Text.text "FRÜHLINGSAUSGABE"
tap Canvas/Store
expect @ toast "Cover in dein Regal gestellt"
frames 2
screenshot languages-de-7-cover.png
