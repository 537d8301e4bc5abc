# Every screen in Brazilian Portuguese (the system's language, languages_pt_BR.env), with the words that
# were once painted into pictures: the start screen's line, the Play, Yes and No buttons, the speech
# bubble, the adverts, the empty cover, a subtitle and a title, and the cover on the shelf.
frames 5
expect Canvas/Logo/Tagline Text.text "vista e brilhe"
screenshot languages-pt-1-start.png
wait 3
expect Canvas/Title Text.text "Escolha a sua estrela!"
expect Canvas/Play/Label Text.text "Jogar"
expect Canvas/MenuShell/Bubble/Line Text.text "Oi! Vamos achar um visual deslumbrante!"
frames 2
screenshot languages-pt-2-menu.png
tap Canvas/MenuShell/SettingsButton
frames 2
screenshot languages-pt-3-settings.png
tap Canvas/MenuShell/Settings/Panel/Close
key back
expect Canvas/Background/MenuClose/Dialog/Panel/Question Text.text "Quer sair do jogo?"
expect Canvas/Background/MenuClose/Dialog/Panel/Yes/Label Text.text "Sim"
expect Canvas/Background/MenuClose/Dialog/Panel/No/Label Text.text "Não"
frames 2
screenshot languages-pt-4-quit.png
tap Canvas/Background/MenuClose/Dialog/Panel/No

tap Canvas/Play
wait 1.5
wait 8
frames 2
screenshot languages-pt-5-dressup.png
tap Canvas/TabView/Tabs/Tab2
tap Canvas/TabView/Tabs/Tab3
wait 2.5
tap Canvas/ItemPanel/StripBox/Strip/Item5
wait 2.5
tap Canvas/TabView/Tabs/Tab4
wait 0.5
expect Canvas/Next active true
tap Canvas/Next
wait 1.5
tap Canvas/TakePhoto
wait 1
frames 2
screenshot languages-pt-6-photo.png
tap Canvas/TakePhoto
wait 1
tap Canvas/TakePhoto
wait 1
tap Canvas/Next
wait 1.5
expect @ads interstitialShowing true
frames 2
screenshot languages-pt-7-advert.png
tap-at 1000 80

expect Canvas/Revista/Empty Text.text "Toque em uma foto"
expect Canvas/Revista/EmptyNote Text.text "para colocá-la na capa"
frames 2
screenshot languages-pt-8-cover-empty.png
tap Canvas/Photo2
tap Canvas/BSubtitlu
tap Canvas/BTitlu
expect Canvas/Revista/Subtitle/Headline Text.text "10 visuais para dias de sol"
expect Canvas/Revista/Subtitle/Line Text.text "Experimente todos!"
expect Canvas/Revista/Title/Issue Text.text "EDIÇÃO DE PRIMAVERA"
tap Canvas/Store
wait 3
frames 2
screenshot languages-pt-9-cover.png

# Home to the menu, where the shelf shows the stored cover with the same words.
tap Canvas/Home
wait 3
tap Canvas/Shelf/Open
expect Canvas/Shelf/Panel/Cover/Subtitle/Headline Text.text "10 visuais para dias de sol"
expect Canvas/Shelf/Panel/Cover/Title/Issue Text.text "EDIÇÃO DE PRIMAVERA"
frames 2
screenshot languages-pt-10-shelf.png
