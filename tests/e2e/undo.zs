# Undo and redo as a player uses them: dress her, reset, take the reset back; a surprise look with the
# dress and the shoes locked, taken back and put back; two covers stored, one deleted on the shelf and put
# back, then the last ones deleted and taken back with the keys.
frames 2
wait 3
tap Canvas/Play
wait 1.5
expect Canvas/Undo Button.interactable false
expect Canvas/Redo Button.interactable false

# Dress 5 and shoes 2 (the shoes tab is beyond the right end of the tab row).
tap Canvas/TabView/Tabs/Tab3
tap Canvas/ItemPanel/StripBox/Strip/Item5
wait 0.6
tap Canvas/TabRight
tap Canvas/TabRight
tap Canvas/TabRight
tap Canvas/TabRight
tap Canvas/TabView/Tabs/Tab9
tap Canvas/ItemPanel/StripBox/Strip/Item2
wait 0.6
expect @wardrobe Caracter.0.IDP.0.3 5
expect @wardrobe Caracter.0.IDP.0.9 2
expect Canvas/Undo Button.interactable true

# The reset wipes her look; the undo brings it back, drawn.
tap Canvas/Reset
expect @wardrobe Caracter.0.IDP.0.3 0
expect @wardrobe Caracter.0.IDP.0.9 0
expect Canvas/Girl/Lower Image.enabled false
tap Canvas/Undo
expect @wardrobe Caracter.0.IDP.0.3 5
expect @wardrobe Caracter.0.IDP.0.9 2
expect Canvas/Girl/Lower Image.enabled true
expect Canvas/Girl/Lower Image.sprite "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/rochii/E-rochie5"
expect Canvas/Girl/Shoes Image.sprite "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/pantofi/E-pantofi2"
expect Canvas/Redo Button.interactable true
wait 0.5
screenshot undo-1-dressup-buttons.png

# Locks on the shoes and the dress tabs; the surprise keeps both.
tap Canvas/TabView/Tabs/Tab9/Lock
expect Canvas/TabView/Tabs/Tab9/Lock Image.sprite Sprites/ui/lock-on
tap Canvas/TabLeft
tap Canvas/TabLeft
tap Canvas/TabLeft
tap Canvas/TabLeft
tap Canvas/TabView/Tabs/Tab3/Lock
expect Canvas/TabView/Tabs/Tab3/Lock Image.sprite Sprites/ui/lock-on
expect @wardrobe Caracter.0.IDP.0.1 0
tap Canvas/Surprise
expect @wardrobe Caracter.0.IDP.0.3 5
expect @wardrobe Caracter.0.IDP.0.9 2
expect @wardrobe Caracter.0.IDP.0.4 0
expect Canvas/Next active true
wait 0.4
screenshot undo-2-locked-tabs.png
key ctrl+z
expect @wardrobe Caracter.0.IDP.0.1 0
expect @wardrobe Caracter.0.IDP.0.3 5
key ctrl+shift+z
expect @wardrobe Caracter.0.IDP.0.3 5
expect @wardrobe Caracter.0.IDP.0.9 2
expect Canvas/Redo Button.interactable false
expect Canvas/Next active true
dump surprised.json

# Three photos, then two covers.
tap Canvas/Next
wait 1.5
tap Canvas/TakePhoto
wait 1
tap Canvas/BPereti
expect Canvas/Undo Button.interactable true
tap Canvas/Undo
expect @wardrobe Caracter.0.IDP.0.12 0
tap Canvas/TakePhoto
wait 1
tap Canvas/TakePhoto
wait 1
screenshot undo-3-photo-buttons.png
tap Canvas/Next
wait 1.5
tap-at 1000 80
tap Canvas/Photo1
tap Canvas/BTitlu
tap Canvas/Store
wait 2
tap Canvas/BFiltre
tap Canvas/Store
wait 2
expect @statics SerilizeElements.archive.Poze.1.Vec.19 1
screenshot undo-4-cover-buttons.png
# Past the ad network's 90 s frequency cap: the way home shows the next advert.
wait 90
tap Canvas/Home
wait 1.5
expect @ads interstitialShowing true
tap-at 1000 80
dump stored.json

# The shelf: delete the newest, put it back with the shelf's Undo.
tap Canvas/Shelf/Open
tap Canvas/Shelf/Panel/Delete
expect @statics SerilizeElements.archive.Poze.0.Vec.19 0
expect @statics SerilizeElements.archive.Poze.0.Vec.17 1
expect Canvas/Shelf/Panel/Undo active true
screenshot undo-5-shelf-undo.png
tap Canvas/Shelf/Panel/Undo
expect @statics SerilizeElements.archive.Poze.1.Vec.19 1
expect Canvas/Shelf/Panel/Undo active false
# Both deleted: the panel closes and the menu offers the Undo; the keys take both deletes back.
tap Canvas/Shelf/Panel/Delete
tap Canvas/Shelf/Panel/Delete
expect @statics SerilizeElements.archive null
expect Canvas/Shelf/Panel active false
expect Canvas/Shelf/Undo active true
screenshot undo-6-menu-shelf-undo.png
key ctrl+z
expect Canvas/Shelf/Panel active true
key ctrl+y
key ctrl+z
key ctrl+z
expect @statics SerilizeElements.archive.Poze.1.Vec.19 1
dump restored.json
